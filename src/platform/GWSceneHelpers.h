// Small scene-graph helpers the screens share: the highest child z-order and
// a fade over a whole subtree. They build no nodes of their own.
#pragma once

namespace engine {
class Node;
}

namespace GWHelperFunctions {

// The tag of the fade that applyFadeToAllDescendants runs (and replaces).
constexpr int FADE_ACTION_TAG = -1010101;

// The largest local z-order among the direct children; 0 when none is positive.
int getHighestZOrder(const engine::Node* node);

// Fades every descendant (and node itself when includeSelf) to opacity over
// seconds, replacing any fade this function started before.
void applyFadeToAllDescendants(engine::Node* node, float seconds, unsigned char opacity, bool includeSelf);

// Part of the helper set screens may call; by design it prints and changes nothing (release builds
// carry no node dumps).
void logNode(const engine::Node* node);

}  // namespace GWHelperFunctions
