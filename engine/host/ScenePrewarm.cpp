/*
 * Flattens a node tree into a list in draw order, then draws that list in time-limited slices;
 * next_ keeps the place between calls.
 */
#include "engine/host/ScenePrewarm.h"

#include "engine/scene/Node.h"

#include <chrono>

namespace engine {

void ScenePrewarm::start(Node* scene) {
    stop();
    if (scene) collect(*scene);
}

void ScenePrewarm::collect(Node& node) {
    if (!node.isVisible()) return;
    const std::vector<Node*>& children = node.getChildrenInDrawOrder();
    auto child = children.begin();
    // Children with negative z go before their parent: z values -1, 0 and 2 give child, node,
    // child, child.
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collect(**child);
    nodes_.emplace_back(&node);
    for (; child != children.end(); ++child)
        collect(**child);
}

bool ScenePrewarm::run(double budgetSeconds) {
    const auto started = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double>(budgetSeconds);
    while (next_ < nodes_.size()) {
        // next_ advances before the draw and the clock is read after it, so even a zero budget
        // makes progress.
        Node& node = *nodes_[next_++];
        // A node taken off the scene since start is not drawn there any more.
        if (node.isRunning()) node.draw(renderer_, node.getNodeToWorldTransform());
        if (std::chrono::steady_clock::now() - started >= budget) break;
    }
    if (next_ < nodes_.size()) return false;
    stop();
    return true;
}

void ScenePrewarm::stop() {
    nodes_.clear();
    next_ = 0;
}

}  // namespace engine
