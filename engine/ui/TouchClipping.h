// Whether a touch point lies in a part of the screen that an enclosing clip hides from a node: a
// rectangular clipping node (while its clipping is on) or a widget that clips its children. Touch
// handlers use it so that something scrolled out of view cannot be pressed. Stencil clips are not
// considered: their shape is only known to the renderer.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// Walks up from the node's parent; true when any enclosing clip leaves `worldPoint` outside.
bool isPointClippedByAncestors(const Node& node, const Vec2& worldPoint);

// Whether `worldPoint` lies in the node's content rectangle (edges included).
bool contentContainsWorldPoint(const Node& node, const Vec2& worldPoint);

}  // namespace engine
