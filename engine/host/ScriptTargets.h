// Finds what a script's tap-text and tap-picture lines aim at: labels showing
// a text, sprites drawn from a picture file, among the nodes a player can see.
// Visible means: the node and all its ancestors visible, a non-zero displayed
// opacity, and its centre inside the window and inside every enclosing
// clipping region (rectangle clips, clipping widgets such as scroll views, and
// the box of a sized stencil). Does not tap anything.
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// World centres (design points) of the visible nodes under `root` that `matches`, in draw order
// (the last one is the topmost). `window` is the window's rectangle in design points.
std::vector<Vec2> visibleCentres(const Node& root, const Rect& window, const std::function<bool(const Node&)>& matches);

// Whether the node is a label whose text is `text`.
bool showsText(const Node& node, const std::string& text);
// Whether the node is a sprite whose texture came from the picture file `name` (its file name, or
// the end of its path after a "/"); a picture made in code is named by its texture cache key.
bool drawsPicture(const Node& node, const std::string& name);

}  // namespace engine
