#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager& ActionManager::getInstance() {
    static ActionManager manager;
    return manager;
}

ActionHandle ActionManager::addAction(Action* action, Node* target) {
    if (action == nullptr || target == nullptr) return {};
    if (action->scheduled_) {
        logLine("engine", "runAction refused: the action is already running");
        return {};
    }
    action->scheduled_ = true;
    Entry entry;
    entry.action = action;
    entry.target = target;
    entry.id = nextId_++;
    entry.frameAdded = frame_;
    entries_.push_back(std::move(entry));
    return ActionHandle{entries_.back().id};
}

void ActionManager::finish(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    // stop() may re-enter (a stopped sequence stops its current child); keep the action alive meanwhile.
    RefPtr<Action> action = entry.action;
    action->scheduled_ = false;
    if (entry.started) action->stop();
    compact();
}

void ActionManager::compact() {
    if (updateDepth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void ActionManager::removeAction(ActionHandle handle) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == handle.id && !entries_[i].removed) return finish(entries_[i]);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.removed && e.target == target && e.action->getTag() == tag) return finish(e);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    ++updateDepth_;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].target == target) finish(entries_[i]);
    --updateDepth_;
    compact();
}

bool ActionManager::isRunning(ActionHandle handle, const Node* target) const {
    return handle && std::any_of(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.id == handle.id && !e.removed && e.target == target; });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_)
        if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [target](const Entry& e) { return !e.removed && e.target == target; }));
}

void ActionManager::beginFrame() { ++frame_; }

void ActionManager::update(float dt) {
    ++updateDepth_;
    // Indices stay valid: removals only mark entries until the pass ends, and additions append.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].frameAdded >= frame_ || !entries_[i].target->isActive()) continue;
        RefPtr<Action> action = entries_[i].action;
        RefPtr<Node> target(entries_[i].target);
        if (!entries_[i].started) {
            entries_[i].started = true;
            action->startWithTarget(target.get());
        }
        action->step(dt);
        if (!entries_[i].removed && action->isDone()) finish(entries_[i]);
    }
    --updateDepth_;
    compact();
}

}  // namespace engine
