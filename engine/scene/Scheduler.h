// Calls update(dt) once per frame on every node that scheduled it, in scheduling order, while the node
// is active. Does not own nodes: a node unschedules itself when cleaned up or destroyed. Scheduling,
// unscheduling and the membership test cost the same however many nodes are scheduled.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static Scheduler& getInstance();

    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    bool isScheduled(const Node* node) const;
    // Whether a node that will be updated next frame is scheduled (its update may change anything).
    bool hasActiveUpdates() const;
    void update(float dt);

private:
    Scheduler() = default;
    void closeHoles();

    // Scheduling order, with null holes left by unscheduled nodes.
    std::vector<Node*> nodes_;
    std::unordered_map<const Node*, std::size_t> slots_;
    std::size_t holes_ = 0;
    bool updating_ = false;
};

}  // namespace engine
