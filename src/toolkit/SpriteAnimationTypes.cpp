/*
 * Converts between animation type numbers and their names through one table whose positions are
 * the enum values. toString() checks the number first, so Invalid (-1) never indexes the table,
 * and parseFrom() walks the same table from Single to Loop.
 */
#include "toolkit/SpriteAnimationTypes.h"

#include "platform/OVUtilities.h"

namespace SpriteAnimationTypes {

const char* const spriteAnimationTypeNames[2] = {"Single", "Loop"};

bool isValid(int type) { return type == Single || type == Loop; }
bool isValid(SpriteAnimationType type) { return isValid(static_cast<int>(type)); }

const char* toString(int type) { return isValid(type) ? spriteAnimationTypeNames[type] : "Invalid"; }
const char* toString(SpriteAnimationType type) { return toString(static_cast<int>(type)); }

int parseFrom(const std::string& text) {
    const std::string name = OVUtilities::trimString(text);
    for (int type = Single; type <= Loop; ++type)
        if (OVUtilities::compareStringsIgnoreCase(name, spriteAnimationTypeNames[type]) == 0) return type;
    return Invalid;
}

// Null is caught first because a std::string cannot be built from it.
int parseFrom(const char* text) { return text == nullptr ? Invalid : parseFrom(std::string(text)); }

}  // namespace SpriteAnimationTypes
