// Small helpers both mini-game screens use: the window size, the ticket check, effects, the
// blinking of a won amount, and centred outlined labels. Nothing here credits or saves.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
}
class OVLabel;

namespace MiniGameScreen {

constexpr float BLINK_HALF_TIME = 0.25f;
constexpr float EASE_RATE = 3.f;

engine::Size windowSize();
bool hasTicket();
// Through the shared audio manager, when there is one.
void playSound(const char* file);
// Fades out and in for ever, BLINK_HALF_TIME each way, eased when asked.
void blinkForever(engine::Node* node, bool eased);
// A label centred on its position in the given font at scaled `size`, with a black outline
// (width -1: none); null when the font is missing.
OVLabel* centredLabel(const std::string& text, const std::string& font, int size, float outline);

}  // namespace MiniGameScreen
