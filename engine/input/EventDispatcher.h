// Delivers touches, keys and wheel scrolls to the listeners of a scene, front-most node (drawn last)
// first. Touch rules: each active listener is asked at touch-began in priority order; a claim makes it
// hear the touch's later phases (in the same order); a swallowing claim stops the asking. Keys reach
// every active key listener in priority order, up to and including the first that swallows keys. A wheel scroll goes down the priority order until a listener takes it.
// Adding or removing listeners during a delivery is safe: a removed listener hears nothing more, an
// added one hears from the next event on. The priority order is worked out again only when the tree
// or the listeners change, and a node's listeners are found without a search: they are linked from
// the node itself, each holding one reference.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class EventListener;
class Node;
template <class T> struct ListLinks;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    static EventDispatcher& getInstance();

    // Binds the listener to the node (scene-graph priority) and takes a reference on it. A listener
    // already registered, or a null node or listener, is refused.
    bool addListener(EventListener* listener, Node* node);
    void removeListener(EventListener* listener);
    void removeListenersForNode(Node* node);
    std::vector<EventListener*> getListenersForNode(const Node* node) const;

    // Delivery into the tree under `root` (the running scene). Points are in design coordinates.
    void dispatchTouch(Node* root, TouchPhase phase, int touchId, const Vec2& point);
    void dispatchKey(Node* root, bool pressed, int keyCode);
    // Front-most first, until a wheel listener takes it.
    void dispatchWheel(Node* root, const Vec2& point, const Vec2& notches);
    // Forgets every touch in progress (claimers are not told).
    void forgetTouches();

private:
    struct ActiveTouch {
        std::shared_ptr<Touch> touch;
        std::vector<RefPtr<EventListener>> claimers;
    };

    EventDispatcher() = default;
    // The in-tree listeners, front-most first; liveness is checked at delivery.
    const std::vector<RefPtr<EventListener>>& listenersByPriority(Node* root);
    static void collectFrontFirst(const Node* node, std::vector<RefPtr<EventListener>>& out);
    void beginTouch(Node* root, int touchId, const Vec2& point);
    void listenersChanged();
    // The links of one node's listeners (private to the listener, so named here).
    static ListLinks<EventListener> ofNode();
    static void unlink(EventListener& listener);

    std::size_t registered_ = 0;
    std::uint64_t listenersVersion_ = 0;

    // The last priority order and what it was worked out from.
    std::vector<RefPtr<EventListener>> ordered_;
    const Node* orderedRoot_ = nullptr;
    std::uint64_t orderedTreeVersion_ = 0;
    std::uint64_t orderedListenersVersion_ = 0;
    bool orderedValid_ = false;
    std::map<int, ActiveTouch> touches_;
};

}  // namespace engine
