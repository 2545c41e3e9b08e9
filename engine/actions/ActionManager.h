// Runs every node's actions once per frame, in the order they were started. An action run in frame N
// takes its first step in frame N+1 (beginFrame marks the frame boundary); actions of nodes that are
// not running or are paused wait. Does not own nodes: a node removes its actions when cleaned up or
// destroyed. Look-ups by handle and by target cost the target's own actions, not every action, so
// tearing a large tree down stays linear: a target's runs are linked from the node itself.
#pragma once

#include "engine/actions/ActionHandle.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// One run of an action on a node; linked into its target's runs in start order.
struct ActionRun {
    RefPtr<Action> action;
    Node* target = nullptr;
    ActionRun* previousOfTarget = nullptr;
    ActionRun* nextOfTarget = nullptr;
    std::uint64_t id = 0;
    std::uint64_t frameAdded = 0;
    bool started = false;
    bool removed = false;
};

class ActionManager {
public:
    static ActionManager& getInstance();

    ActionHandle addAction(Action* action, Node* target);
    void removeAction(ActionHandle handle);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // Whether the run named by the handle is still on that target.
    bool isRunning(ActionHandle handle, const Node* target) const;
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    // Starts a new frame: actions added from now on step from the next update().
    void beginFrame();
    // Steps every eligible action by dt.
    void update(float dt);
    // Game time before any action of an active node next changes something (Action::secondsUntilChange;
    // 0 for one that has not started); infinity when none runs.
    float secondsUntilChange() const;

private:
    using Entry = ActionRun;

    ActionManager() = default;
    void finish(Entry& entry);
    // Drops finished entries once they are half the list (never during an update pass).
    void compact();
    static void link(Entry& entry);
    static void unlink(Entry& entry);

    // In start order; entries keep their address until compacted away.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::uint64_t, Entry*> byId_;
    std::size_t removedCount_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    int updateDepth_ = 0;
};

}  // namespace engine
