/*
 * Links listeners to their nodes and turns input into calls on their handlers. Each new touch, key
 * or scroll works on a copy of a cached front-first list of the tree's listeners, and each entry
 * is checked again just before its call, because an earlier handler may have removed it or changed
 * the tree. The cache is dropped when listeners are added or removed and rebuilt when the root or
 * tree version differs. Claimed touches are kept by id, so their later phases go straight to the
 * claimers without a tree walk.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/base/LinkedList.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

// The order of the tests matters: getNode() is null once unlink has run, so isRegistered() must
// come first.
bool isLive(const EventListener& listener) {
    return listener.isRegistered() && listener.isEnabled() && listener.getNode()->isActive();
}

}  // namespace

EventDispatcher& EventDispatcher::getInstance() {
    static EventDispatcher dispatcher;
    return dispatcher;
}

bool EventDispatcher::addListener(EventListener* listener, Node* node) {
    // A listener has one node_ and one pair of links, so it can sit in one node's list only; to
    // move it, remove it first.
    if (listener == nullptr || node == nullptr || listener->isRegistered()) return false;
    listener->retain();  // the node's list holds it
    listener->node_ = node;
    ofNode().append(node->registrations_.listeners, *listener);
    ++registered_;
    listenersChanged();
    return true;
}

ListLinks<EventListener> EventDispatcher::ofNode() {
    return {&EventListener::previousOfNode_, &EventListener::nextOfNode_};
}

// Leaves the list's reference and registered_ alone; both callers settle those themselves.
void EventDispatcher::unlink(EventListener& listener) {
    // The list is reached through node_, so node_ is cleared only afterwards.
    ofNode().remove(listener.node_->registrations_.listeners, listener);
    listener.node_ = nullptr;
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (listener == nullptr || !listener->isRegistered()) return;
    // Deliveries in progress hold their own references.
    RefPtr<EventListener> keep(listener);
    unlink(*listener);
    --registered_;
    listener->release();
    listenersChanged();
}

void EventDispatcher::removeListenersForNode(Node* node) {
    if (node == nullptr || node->registrations_.listeners.count == 0) return;
    // Released after the order is dropped, so a stale order never points at a freed listener.
    std::vector<EventListener*> leaving;
    leaving.reserve(node->registrations_.listeners.count);
    // Each unlink moves the head on, so reading it again walks the list without following links
    // already cut.
    while (EventListener* listener = node->registrations_.listeners.first) {
        unlink(*listener);
        leaving.push_back(listener);
    }
    registered_ -= leaving.size();
    listenersChanged();
    for (EventListener* listener : leaving)
        listener->release();
}

void EventDispatcher::listenersChanged() {
    ++listenersVersion_;
    // Removed listeners must not be kept alive by a stale order.
    ordered_.clear();
    orderedValid_ = false;
}

// The pointers carry no reference, so a caller that may remove listeners while using them must
// hold its own.
std::vector<EventListener*> EventDispatcher::getListenersForNode(const Node* node) const {
    std::vector<EventListener*> found;
    if (node == nullptr) return found;
    for (EventListener* l = node->registrations_.listeners.first; l != nullptr; l = l->nextOfNode_)
        found.push_back(l);
    return found;
}

// The listeners of every node under `node`, front-most node first (the reverse of draw order: children
// at z >= 0 from the last drawn, the node itself, then the children behind it); one node's in
// registration order. Nothing is sorted here: each parent keeps its draw order.
void EventDispatcher::collectFrontFirst(const Node* node, std::vector<RefPtr<EventListener>>& out) {
    // Both child loops share one iterator. With children at z -1, 0 and 2, the first loop takes 2
    // and 0 and stops at -1; the node's own listeners follow, then the second loop takes -1.
    const std::vector<Node*>& children = node->getChildrenInDrawOrder();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child)
        collectFrontFirst(*child, out);
    for (EventListener* l = node->registrations_.listeners.first; l != nullptr; l = l->nextOfNode_)
        out.emplace_back(l);
    for (; child != children.rend(); ++child)
        collectFrontFirst(*child, out);
}

// The result refers to the member itself, which listenersChanged empties, so callers copy it
// before running handlers.
const std::vector<RefPtr<EventListener>>& EventDispatcher::listenersByPriority(Node* root) {
    if (orderedValid_ && orderedRoot_ == root && orderedTreeVersion_ == Node::getTreeVersion() &&
        orderedListenersVersion_ == listenersVersion_)
        return ordered_;
    ordered_.clear();
    // registered_ counts listeners on all nodes, so zero spares the walk; a null root gives an
    // empty order.
    if (root && registered_ != 0) collectFrontFirst(root, ordered_);
    orderedRoot_ = root;
    orderedTreeVersion_ = Node::getTreeVersion();
    orderedListenersVersion_ = listenersVersion_;
    orderedValid_ = true;
    return ordered_;
}

void EventDispatcher::beginTouch(Node* root, int touchId, const Vec2& point) {
    // A touch still held under this id is dropped without a call to its claimers.
    touches_.erase(touchId);
    ActiveTouch active;
    // Shared, so the copy of ActiveTouch made in dispatchTouch moves the same Touch and the next
    // phase starts from the new location.
    active.touch = std::make_shared<Touch>(touchId, point);
    // A copy: handlers may change the tree or the listeners, which rebuilds the order.
    const std::vector<RefPtr<EventListener>> candidates = listenersByPriority(root);
    for (const RefPtr<EventListener>& listener : candidates) {
        auto* touchListener = dynamic_cast<TouchListener*>(listener.get());
        if (touchListener == nullptr || !isLive(*listener) || !touchListener->onTouchBegan) continue;
        // Holds the node while its handler runs, since the handler may let go of it.
        RefPtr<Node> keep(listener->getNode());
        // Copies: a handler may replace its own callbacks.
        const auto began = touchListener->onTouchBegan;
        if (!began(active.touch.get())) continue;
        active.claimers.push_back(listener);
        // Reached only after a claim, so a swallowing listener that declines does not stop the
        // asking.
        if (touchListener->isSwallowTouches()) break;
    }
    // An unclaimed touch leaves no entry, and dispatchTouch ignores its later phases.
    if (!active.claimers.empty()) touches_[touchId] = std::move(active);
}

void EventDispatcher::dispatchTouch(Node* root, TouchPhase phase, int touchId, const Vec2& point) {
    if (phase == TouchPhase::Began) return beginTouch(root, touchId, point);
    auto found = touches_.find(touchId);
    if (found == touches_.end()) return;
    // Copies: handlers may add, remove or end touches while this one is delivered.
    const ActiveTouch active = found->second;
    // Erased before the handlers run, because they may change touches_ and so invalidate the
    // iterator, or begin a new touch under the same id.
    if (phase != TouchPhase::Moved) touches_.erase(found);
    // Moved once, ahead of the loop, so the step is not repeated per claimer: from x 10 to x 14,
    // getDelta() gives 4.
    active.touch->moveTo(point);
    for (const RefPtr<EventListener>& listener : active.claimers) {
        // The plain cast is enough, as beginTouch stores only listeners that passed its
        // dynamic_cast.
        auto* touchListener = static_cast<TouchListener*>(listener.get());
        if (!isLive(*listener)) continue;
        RefPtr<Node> keep(listener->getNode());
        const auto handler = phase == TouchPhase::Moved   ? touchListener->onTouchMoved
                             : phase == TouchPhase::Ended ? touchListener->onTouchEnded
                                                          : touchListener->onTouchCancelled;
        if (handler) handler(active.touch.get());
    }
}

void EventDispatcher::dispatchKey(Node* root, bool pressed, int keyCode) {
    const std::vector<RefPtr<EventListener>> candidates = listenersByPriority(root);
    for (const RefPtr<EventListener>& listener : candidates) {
        auto* keyListener = dynamic_cast<KeyListener*>(listener.get());
        if (keyListener == nullptr || !isLive(*listener)) continue;
        RefPtr<Node> keep(listener->getNode());
        const auto handler = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        if (handler) handler(keyCode);
        // Applies even when the handler is empty: a swallowing listener with only onKeyPressed set
        // hides releases too.
        if (keyListener->isSwallowKeys()) return;
    }
}

void EventDispatcher::dispatchWheel(Node* root, const Vec2& point, const Vec2& notches) {
    const std::vector<RefPtr<EventListener>> candidates = listenersByPriority(root);
    for (const RefPtr<EventListener>& listener : candidates) {
        auto* wheelListener = dynamic_cast<WheelListener*>(listener.get());
        if (wheelListener == nullptr || !isLive(*listener) || !wheelListener->onWheel) continue;
        RefPtr<Node> keep(listener->getNode());
        const auto handler = wheelListener->onWheel;
        if (handler(point, notches)) return;
    }
}

void EventDispatcher::forgetTouches() { touches_.clear(); }

}  // namespace engine
