/*
 * Keeps nodes in a list in scheduling order and calls update() on the active ones each pass. A map
 * from node to list index lets a node be dropped without a search, and a flag on the node itself
 * tells whether it is scheduled. Dropped nodes leave null entries, which closeHoles() removes once
 * no pass is walking the list.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::getInstance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::scheduleUpdate(Node* node) {
    if (node == nullptr || node->registrations_.update) return;
    slots_[node] = nodes_.size();
    nodes_.push_back(node);
    node->registrations_.update = true;
}

void Scheduler::unscheduleUpdate(Node* node) {
    if (node == nullptr || !node->registrations_.update) return;
    auto found = slots_.find(node);
    if (found == slots_.end()) return;
    node->registrations_.update = false;
    // A hole keeps indices stable (also for a pass in progress); holes are closed in bulk.
    nodes_[found->second] = nullptr;
    slots_.erase(found);
    ++holes_;
    if (!updating_) closeHoles();
}

bool Scheduler::isScheduled(const Node* node) const { return node && node->registrations_.update; }

bool Scheduler::hasActiveUpdates() const {
    return std::any_of(nodes_.begin(), nodes_.end(), [](const Node* node) { return node && node->isActive(); });
}

void Scheduler::closeHoles() {
    // Waits until holes make up at least half the list, which spreads the cost of renumbering over
    // many removals: with 10 entries, 4 holes stay and a fifth closes them all.
    if (holes_ == 0 || holes_ * 2 < nodes_.size()) return;
    std::erase(nodes_, nullptr);
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        slots_[nodes_[i]] = i;
    holes_ = 0;
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Nodes scheduled during the pass start next frame.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = nodes_[i];
        if (node == nullptr || !node->isActive()) continue;
        // The node's update may drop the last reference to it, so one is held until the call
        // returns.
        RefPtr<Node> keep(node);
        node->update(dt);
    }
    updating_ = false;
    closeHoles();
}

}  // namespace engine
