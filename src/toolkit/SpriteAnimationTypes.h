// The two kinds of sprite animation: run once, or loop until stopped.
#pragma once

#include <string>

namespace SpriteAnimationTypes {

enum SpriteAnimationType { Invalid = -1, Single = 0, Loop = 1 };

extern const char* const spriteAnimationTypeNames[2];
constexpr SpriteAnimationType defaultSpriteAnimationType = Single;

bool isValid(SpriteAnimationType type);
bool isValid(int type);
// The name, or "Invalid".
const char* toString(int type);
const char* toString(SpriteAnimationType type);
// "Single" or "Loop" in any letter case, trimmed; -1 for anything else or null.
int parseFrom(const char* text);
int parseFrom(const std::string& text);

}  // namespace SpriteAnimationTypes
