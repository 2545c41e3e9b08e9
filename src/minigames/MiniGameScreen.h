// The pieces both mini-game screens share: the window size, the ticket check, effects, the
// blinking of a won amount, and the frame around the game (back button, header bar, corner footer
// bar, win popup) placed as both screens place it. Nothing here credits or saves.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}
class FooterBar;
class GWButton;
class HeaderBar;
class OVLabel;
class WinPopupMessage;

namespace MiniGameScreen {

constexpr float BLINK_HALF_TIME = 0.25f;
constexpr float EASE_RATE = 3.f;
// The back button's distance from the window's corner, as a share of the window height.
constexpr float CORNER_MARGIN = 0.025f;

engine::Size windowSize();
bool hasTicket();
// Through the shared audio manager, when there is one.
void playSound(const char* file);
// Fades out and in for ever, BLINK_HALF_TIME each way, eased when asked.
void blinkForever(engine::Node* node, bool eased);
// A label centred on its position in the given font at scaled `size`, with a black outline
// (width -1: none); null when the font is missing.
OVLabel* centredLabel(const std::string& text, const std::string& font, int size, float outline);

// Bottom left, labelled ".BACK" at size 25; null when its picture is missing.
GWButton* addBackButton(engine::Node* scene, std::function<void()> onPress);
// At the window's top edge with its back button enabled; null when it cannot be built.
HeaderBar* addHeaderBar(engine::Node* scene);
// At the origin in the corner mode; null when it cannot be built.
FooterBar* addFooterBar(engine::Node* scene);
// Centred in the window; null when it cannot be built.
WinPopupMessage* addWinPopup(engine::Node* scene);

// A swallowing one-touch listener on `scene` with scene-graph priority, bound to its four touch
// handlers.
template <class Scene> engine::RefPtr<engine::TouchListener> listenToTouches(Scene* scene) {
    engine::RefPtr<engine::TouchListener> listener(engine::TouchListener::create());
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [scene](engine::Touch* touch) { return scene->onTouchBegan(touch); };
    listener->onTouchMoved = [scene](engine::Touch* touch) { scene->onTouchMoved(touch); };
    listener->onTouchEnded = [scene](engine::Touch* touch) { scene->onTouchEnded(touch); };
    listener->onTouchCancelled = [scene](engine::Touch* touch) { scene->onTouchCancelled(touch); };
    engine::EventDispatcher::getInstance().addListener(listener.get(), scene);
    return listener;
}

}  // namespace MiniGameScreen
