// Shared set-up of the window-filling containers (scenes and layers).
#pragma once

namespace engine {

class Node;

// Centred anchor ignored for positioning, content size = the Stage's window size.
void makeWindowSized(Node& node);

}  // namespace engine
