/*
 * Keeps the runs in an owning vector, an id map for handles and a list threaded through each
 * target node. addAction() enters a run in all three; finish() takes it out of the map and the
 * list at once but only marks it in the vector, where compact() erases it later. That split lets
 * update() walk the vector while the actions it steps add and remove runs.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/LinkedList.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
constexpr ListLinks<ActionRun> kOfTarget{&ActionRun::previousOfTarget, &ActionRun::nextOfTarget};
}  // namespace

ActionManager& ActionManager::getInstance() {
    static ActionManager manager;
    return manager;
}

ActionHandle ActionManager::addAction(Action* action, Node* target) {
    if (action == nullptr || target == nullptr) return {};
    // An action object holds one target and one progress, so a second run at the same time would
    // overwrite the first.
    if (action->scheduled_) {
        logWarning("engine", "runAction refused: the action is already running");
        return {};
    }
    action->scheduled_ = true;
    auto entry = std::make_unique<Entry>();
    entry->action = action;
    entry->target = target;
    entry->id = nextId_++;
    // update() skips the run until frame_ is greater: added in frame 5, it first steps once
    // beginFrame() has made it 6.
    entry->frameAdded = frame_;
    byId_[entry->id] = entry.get();
    link(*entry);
    entries_.push_back(std::move(entry));
    return ActionHandle{entries_.back()->id};
}

void ActionManager::link(Entry& entry) { kOfTarget.append(entry.target->registrations_.actions, entry); }

void ActionManager::unlink(Entry& entry) { kOfTarget.remove(entry.target->registrations_.actions, entry); }

void ActionManager::finish(Entry& entry) {
    // removeAllActionsFromTarget() relies on this when stopping one run has already finished
    // another in its copied list.
    if (entry.removed) return;
    entry.removed = true;
    ++removedCount_;
    // Leaves the map and the target's list before stop() runs, so calls made from there no longer
    // find this run by handle or tag.
    byId_.erase(entry.id);
    unlink(entry);
    // stop() may re-enter (a stopped sequence stops its current child); keep the action alive meanwhile.
    RefPtr<Action> action = entry.action;
    action->scheduled_ = false;
    // A run removed before its first step never had startWithTarget() called, so there is nothing
    // to stop.
    if (entry.started) action->stop();
    // The entry may wait for compaction; the action (and whatever it holds) goes now.
    entry.action = nullptr;
    // This may free the entry, so nothing may use it afterwards unless the caller has raised
    // updateDepth_.
    compact();
}

void ActionManager::compact() {
    // Waiting for half the list spreads the cost of erasing: with 10 entries the fifth removal
    // triggers it. A non-zero depth means a pass still uses indices or pointers to entries.
    if (updateDepth_ != 0 || removedCount_ * 2 < entries_.size()) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    removedCount_ = 0;
}

void ActionManager::removeAction(ActionHandle handle) {
    auto found = byId_.find(handle.id);
    if (found != byId_.end()) finish(*found->second);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (target == nullptr) return;
    // Only the oldest run with this tag goes. The loop must end there, as finish() can free the
    // entry holding the next link.
    for (Entry* e = target->registrations_.actions.first; e != nullptr; e = e->nextOfTarget)
        if (e->action->getTag() == tag) return finish(*e);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (target == nullptr || target->registrations_.actions.count == 0) return;
    ++updateDepth_;
    // Entries stay in memory until compaction, which waits for this pass.
    if (target->registrations_.actions.count == 1) {
        finish(*target->registrations_.actions.first);
    } else {
        // A copy: stop() may start new actions on the target, which stay.
        std::vector<Entry*> runs;
        runs.reserve(target->registrations_.actions.count);
        for (Entry* e = target->registrations_.actions.first; e != nullptr; e = e->nextOfTarget)
            runs.push_back(e);
        for (Entry* e : runs)
            finish(*e);
    }
    --updateDepth_;
    compact();
}

bool ActionManager::isRunning(ActionHandle handle, const Node* target) const {
    auto found = byId_.find(handle.id);
    return handle && found != byId_.end() && found->second->target == target;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (target == nullptr) return nullptr;
    for (const Entry* e = target->registrations_.actions.first; e != nullptr; e = e->nextOfTarget)
        if (e->action->getTag() == tag) return e->action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return target == nullptr ? 0 : target->registrations_.actions.count;
}

void ActionManager::beginFrame() { ++frame_; }

float ActionManager::secondsUntilChange() const {
    float soonest = std::numeric_limits<float>::infinity();
    for (const std::unique_ptr<Entry>& entry : entries_) {
        if (entry->removed || !entry->target->isActive()) continue;
        if (!entry->started) return 0.f;
        soonest = std::min(soonest, entry->action->secondsUntilChange());
        if (soonest <= 0.f) return 0.f;
    }
    return soonest;
}

void ActionManager::update(float dt) {
    ++updateDepth_;
    // Indices stay valid: removals only mark entries until the pass ends, and additions append.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Refers to the heap entry, not the vector slot, so it survives the vector growing during
        // the step.
        Entry& entry = *entries_[i];
        if (entry.removed || entry.frameAdded >= frame_ || !entry.target->isActive()) continue;
        // Both references last for the whole step, because an action may remove its own run or its
        // own node.
        RefPtr<Action> action = entry.action;
        RefPtr<Node> target(entry.target);
        if (!entry.started) {
            entry.started = true;
            action->startWithTarget(target.get());
        }
        action->step(dt);
        if (!entry.removed && action->isDone()) finish(entry);
    }
    --updateDepth_;
    compact();
}

}  // namespace engine
