#include "engine/input/EventDispatcher.h"

#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Front-most first: the later a node is drawn, the smaller its rank.
void rankInDrawOrder(Node* node, std::unordered_map<const Node*, std::size_t>& drawIndex) {
    const std::vector<Node*> children = node->getChildrenInDrawOrder();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        rankInDrawOrder(*child, drawIndex);
    drawIndex.emplace(node, drawIndex.size());
    for (; child != children.end(); ++child)
        rankInDrawOrder(*child, drawIndex);
}

bool isLive(const EventListener& listener) {
    return listener.isRegistered() && listener.isEnabled() && listener.getNode()->isActive();
}

}  // namespace

EventDispatcher& EventDispatcher::getInstance() {
    static EventDispatcher dispatcher;
    return dispatcher;
}

bool EventDispatcher::addListener(EventListener* listener, Node* node) {
    if (listener == nullptr || node == nullptr || listener->isRegistered()) return false;
    listener->node_ = node;
    listeners_.emplace_back(listener);
    return true;
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (listener == nullptr || !listener->isRegistered()) return;
    listener->node_ = nullptr;
    // Deliveries in progress hold their own references.
    std::erase_if(listeners_, [listener](const RefPtr<EventListener>& l) { return l.get() == listener; });
}

void EventDispatcher::removeListenersForNode(Node* node) {
    for (EventListener* listener : getListenersForNode(node))
        removeListener(listener);
}

std::vector<EventListener*> EventDispatcher::getListenersForNode(const Node* node) const {
    std::vector<EventListener*> found;
    for (const RefPtr<EventListener>& l : listeners_)
        if (l->getNode() == node) found.push_back(l.get());
    return found;
}

std::vector<RefPtr<EventListener>> EventDispatcher::listenersByPriority(Node* root) const {
    std::unordered_map<const Node*, std::size_t> drawIndex;
    if (root) rankInDrawOrder(root, drawIndex);
    std::vector<std::pair<std::size_t, RefPtr<EventListener>>> ranked;
    for (const RefPtr<EventListener>& l : listeners_) {
        auto found = drawIndex.find(l->getNode());
        if (found != drawIndex.end() && isLive(*l)) ranked.emplace_back(found->second, l);
    }
    // Same node: registration order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RefPtr<EventListener>> ordered;
    ordered.reserve(ranked.size());
    for (auto& entry : ranked)
        ordered.push_back(std::move(entry.second));
    return ordered;
}

void EventDispatcher::beginTouch(Node* root, int touchId, const Vec2& point) {
    touches_.erase(touchId);
    ActiveTouch active;
    active.touch = std::make_shared<Touch>(touchId, point);
    for (const RefPtr<EventListener>& listener : listenersByPriority(root)) {
        auto* touchListener = dynamic_cast<TouchListener*>(listener.get());
        if (touchListener == nullptr || !isLive(*listener) || !touchListener->onTouchBegan) continue;
        RefPtr<Node> keep(listener->getNode());
        // Copies: a handler may replace its own callbacks.
        const auto began = touchListener->onTouchBegan;
        if (!began(active.touch.get())) continue;
        active.claimers.push_back(listener);
        if (touchListener->isSwallowTouches()) break;
    }
    if (!active.claimers.empty()) touches_[touchId] = std::move(active);
}

void EventDispatcher::dispatchTouch(Node* root, TouchPhase phase, int touchId, const Vec2& point) {
    if (phase == TouchPhase::Began) return beginTouch(root, touchId, point);
    auto found = touches_.find(touchId);
    if (found == touches_.end()) return;
    // Copies: handlers may add, remove or end touches while this one is delivered.
    const ActiveTouch active = found->second;
    if (phase != TouchPhase::Moved) touches_.erase(found);
    active.touch->moveTo(point);
    for (const RefPtr<EventListener>& listener : active.claimers) {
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
    for (const RefPtr<EventListener>& listener : listenersByPriority(root)) {
        auto* keyListener = dynamic_cast<KeyListener*>(listener.get());
        if (keyListener == nullptr || !isLive(*listener)) continue;
        RefPtr<Node> keep(listener->getNode());
        const auto handler = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        if (handler) handler(keyCode);
    }
}

void EventDispatcher::dispatchWheel(Node* root, const Vec2& point, const Vec2& notches) {
    for (const RefPtr<EventListener>& listener : listenersByPriority(root)) {
        auto* wheelListener = dynamic_cast<WheelListener*>(listener.get());
        if (wheelListener == nullptr || !isLive(*listener) || !wheelListener->onWheel) continue;
        RefPtr<Node> keep(listener->getNode());
        const auto handler = wheelListener->onWheel;
        if (handler(point, notches)) return;
    }
}

void EventDispatcher::forgetTouches() { touches_.clear(); }

}  // namespace engine
