// What gallery screens built from game widgets need: the game's Large art and sounds on the search
// paths (the gallery's 768-point design height), the shared sound manager, and a backdrop.
#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace gallery {

// Appends a folder to the engine's search paths once.
void appendSearchPath(const std::string& folder);
// The game's and the framework's Large pictures and their sound folders; a sound manager.
void useGameArt();
// A scene with the game's background picture under the widgets.
engine::Scene* makeGameScene();

}  // namespace gallery
