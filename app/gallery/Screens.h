// The gallery's screens, one per engine facility, in showing order. Each
// builder makes a fresh scene sized to the window.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

class OVLabel;

namespace gallery {

struct Screen {
    const char* name;
    engine::Scene* (*build)();
    // Frames a headless run draws before the screenshot (after the fade in).
    int framesBeforeShot;
};

const std::vector<Screen>& screens();

// A scene filled with `background`.
engine::Scene* makeScene(const engine::Color4B& background);
// Puts a generated art folder (relative to the asset root, e.g.
// "FrameworkResources/Large") on the search path once.
void addArtFolder(const std::string& folder);
// A scene showing the game's table background, scaled to cover the window.
engine::Scene* makeTableScene();
// A centred label in the game's bold font with a dark outline, added to `parent` at (x, y).
OVLabel* addGameLabel(engine::Node& parent, const std::string& text, float size, float x, float y);

engine::Scene* buildSpritesScreen();
engine::Scene* buildColorLayersScreen();
engine::Scene* buildDiscsScreen();
engine::Scene* buildStencilScreen();
engine::Scene* buildScissorListScreen();
engine::Scene* buildFadeScreen();
engine::Scene* buildLabelsScreen();
engine::Scene* buildScrollListScreen();
engine::Scene* buildImageButtonScreen();
engine::Scene* buildSpriteAnimationsScreen();
engine::Scene* buildGameObjectsScreen();
engine::Scene* buildMenuScreen();
engine::Scene* buildPayTableScreen();
engine::Scene* buildCardTableScreen();
engine::Scene* buildButtonsScreen();
engine::Scene* buildDramaticSpritesScreen();
engine::Scene* buildHeaderFooterScreen();
engine::Scene* buildFooterCornerScreen();
engine::Scene* buildOptionsPopupScreen();
engine::Scene* buildOptionsSwitchedOffScreen();
engine::Scene* buildStorePopupScreen();
engine::Scene* buildStatsPopupScreen();
engine::Scene* buildMessageBoxOneButtonScreen();
engine::Scene* buildMessageBoxFourButtonsScreen();
engine::Scene* buildWinPopupScreen();
engine::Scene* buildButtonBarScreen();

}  // namespace gallery
