// The game's packaged pictures and fonts for the gallery's game screens: registers a game module that
// names the game's asset folders (and the cards module), then points the search paths at the folders
// of the window's size class. Safe to call for every screen; the set-up happens once.
#pragma once

#include "engine/scene/Scene.h"

namespace gallery {

void useGameAssets();
// A scene over the game's background picture (scaled to cover the window), with the game's assets in use.
engine::Scene* makeGameScene();

}  // namespace gallery
