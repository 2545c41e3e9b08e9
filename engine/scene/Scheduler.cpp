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
    if (node && !isScheduled(node)) nodes_.push_back(node);
}

void Scheduler::unscheduleUpdate(Node* node) {
    auto found = std::find(nodes_.begin(), nodes_.end(), node);
    if (found == nodes_.end() || node == nullptr) return;
    if (updating_) {
        // Keep indices stable while the pass runs; the hole is closed afterwards.
        *found = nullptr;
        removedDuringUpdate_ = true;
    } else {
        nodes_.erase(found);
    }
}

bool Scheduler::isScheduled(const Node* node) const {
    return node && std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end();
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Nodes scheduled during the pass start next frame.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = nodes_[i];
        if (node == nullptr || !node->isActive()) continue;
        RefPtr<Node> keep(node);
        node->update(dt);
    }
    updating_ = false;
    if (removedDuringUpdate_) {
        std::erase(nodes_, nullptr);
        removedDuringUpdate_ = false;
    }
}

}  // namespace engine
