// Z-order and subtree fades over the engine's nodes and actions.
#include "platform/GWSceneHelpers.h"

#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/scene/Node.h"

namespace GWHelperFunctions {

int getHighestZOrder(const engine::Node* node) {
    int highest = 0;
    if (node == nullptr) return highest;
    for (const engine::Node* child : node->getChildren())
        if (child->getLocalZOrder() > highest) highest = child->getLocalZOrder();
    return highest;
}

void applyFadeToAllDescendants(engine::Node* node, float seconds, unsigned char opacity, bool includeSelf) {
    if (node == nullptr) return;
    if (includeSelf) {
        node->stopActionByTag(FADE_ACTION_TAG);
        engine::FadeTo* fade = engine::FadeTo::create(seconds, opacity);
        fade->setTag(FADE_ACTION_TAG);
        node->runAction(fade);
    }
    // A copy: a fade may change the child list while we walk it.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children)
        applyFadeToAllDescendants(child, seconds, opacity, true);
}

void logNode(const engine::Node* /*node*/) {}

}  // namespace GWHelperFunctions
