// Listeners bound to a node: TouchListener (one touch at a time, claims and swallows), KeyListener (may
// swallow keys) and WheelListener (mouse wheel and touchpad scrolling).
// Register them with the EventDispatcher; a listener only hears events while its node is active.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>

namespace engine {

class Node;
class Touch;

// Key code of the back key (Escape on desktop).
constexpr int KEY_BACK = 6;
// Other keys arrive by their SDL key codes; these are the ones keyboard play uses.
constexpr int KEY_TAB = '\t';
constexpr int KEY_RETURN = '\r';
constexpr int KEY_SPACE = ' ';
constexpr int KEY_RIGHT = 0x4000004F;
constexpr int KEY_LEFT = 0x40000050;
constexpr int KEY_DOWN = 0x40000051;
constexpr int KEY_UP = 0x40000052;

class EventListener : public Ref {
public:
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }
    // A disabled listener is skipped without being removed.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    // The node's other listeners, kept by the dispatcher.
    EventListener* previousOfNode_ = nullptr;
    EventListener* nextOfNode_ = nullptr;
    bool enabled_ = true;
};

class TouchListener : public EventListener {
public:
    static TouchListener* create();
    bool init() { return true; }

    // Returns whether the listener claims the touch; only claimers hear its later phases.
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    // A swallowing claim hides the touch from the listeners behind. Read at each touch-began.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

class KeyListener : public EventListener {
public:
    static KeyListener* create();
    bool init() { return true; }

    std::function<void(int keyCode)> onKeyPressed;
    std::function<void(int keyCode)> onKeyReleased;

    // A swallowing listener (a modal layer) hears every key first and hides it from those behind.
    void setSwallowKeys(bool swallow) { swallow_ = swallow; }
    bool isSwallowKeys() const { return swallow_; }

private:
    bool swallow_ = false;
};

// Scrolling at a point (design coordinates). The amount is in wheel notches (fractions from a touchpad),
// x to the right, y away from the player (up); natural scrolling is already undone by the host.
class WheelListener : public EventListener {
public:
    static WheelListener* create();
    bool init() { return true; }

    // Returns whether the listener took the scroll; the first that does ends the delivery.
    std::function<bool(const Vec2& point, const Vec2& notches)> onWheel;
};

}  // namespace engine
