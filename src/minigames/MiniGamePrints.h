// The `print NAME` answers of the mini-game screens: each name describes the scene that attached
// to it last, until that scene detaches, and answers "none" otherwise. Only plain pointers are
// kept, so a scene may still detach while the process exits.
#pragma once

#include <string>

namespace MiniGamePrints {

using Describe = std::string (*)(const void* scene);

void attach(const char* name, const void* scene, Describe describe);
// Nothing unless `scene` is the one attached to `name`.
void detach(const char* name, const void* scene);

}  // namespace MiniGamePrints
