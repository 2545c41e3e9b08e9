// Calls update(dt) once per frame on every node that scheduled it, in scheduling order, while the node
// is active. Does not own nodes: a node unschedules itself when cleaned up or destroyed.
#pragma once

#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static Scheduler& getInstance();

    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    bool isScheduled(const Node* node) const;
    void update(float dt);

private:
    Scheduler() = default;
    std::vector<Node*> nodes_;
    bool updating_ = false;
    bool removedDuringUpdate_ = false;
};

}  // namespace engine
