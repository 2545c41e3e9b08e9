/*
 * Sizes a node to the window as it is at the call; a later resize needs another call.
 */
#include "engine/scene/WindowSized.h"

#include "engine/host/Stage.h"
#include "engine/scene/Node.h"

namespace engine {

void makeWindowSized(Node& node) {
    node.setAnchorPoint(Vec2(0.5f, 0.5f));
    node.setIgnoreAnchorForPosition(true);
    node.setContentSize(Stage::getInstance().getWinSize());
}

}  // namespace engine
