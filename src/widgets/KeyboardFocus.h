// Keyboard play of one layer of a screen: a popup, a message box, or a screen's own buttons. Attached to
// the layer, it hears the keys: an arrow moves the focus to the nearest target that way, Tab to the next
// in reading order (wrapping), Return or Space presses the focused target, and the back key runs the
// layer's back action where it has one (a popup's or a box's close). The first arrow, Tab, Return or
// Space shows the focus ring on the first target; a touch hides it again. Targets are the layer's
// visible, enabled buttons (a button inside another counts as that one), in the window or in a scrolling
// view, which scrolls to show the focused one, plus any targets the layer adds (the scratch card's
// fields). Layers attached inside this one (a popup opened over a screen) are theirs, not this one's.
// A modal layer swallows every key, so the screen behind it hears none. Keys act on release, as the
// screens' own keys do, so a key's press and its release always reach the same layer.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

class FocusRing;

class KeyboardFocus : public engine::Node {
public:
    // The touch id of presses made from the keyboard (the mouse is 0, fingers count up from 1).
    static constexpr int KEYBOARD_TOUCH_ID = 1000;

    struct Target {
        // Who the target is; compared, never followed.
        const void* key = nullptr;
        // The button, for a target that is one (a scrolling view around it scrolls to show it); else null.
        engine::Node* node = nullptr;
        // In world space.
        engine::Rect bounds;
        std::function<void()> press;
    };
    using TargetSource = std::function<std::vector<Target>()>;

    // Where a screen's own (not modal) keyboard play sits among the screen's children: above its
    // content, below the popups opened over it, which go above the highest child.
    static constexpr int SCREEN_LAYER_Z = 1000;

    // Adds the layer's keyboard play to `layer`: a modal one above all its children, a screen's at
    // SCREEN_LAYER_Z. Null when `layer` is null.
    static KeyboardFocus* attach(engine::Node* layer, bool modal);
    // The keyboard play attached to `layer`, or null.
    static KeyboardFocus* of(const engine::Node* layer);
    // Presses a button as a finger would: a touch pressed and released at the centre of its picture,
    // delivered next frame through the stage.
    static void tap(const engine::Node* button);

    bool init() override;
    void update(float dt) override;

    void setBackAction(std::function<void()> action) { backAction = std::move(action); }
    void setExtraTargets(TargetSource source) { extraTargets = std::move(source); }
    // Where the focus lands first; the first target in reading order when unset or gone.
    void setFirstTarget(const void* key) { firstKey = key; }

    // The layer's targets now, in reading order (top row first, left to right).
    std::vector<Target> targets() const;
    // The focused target's key; null while the ring is hidden.
    const void* getFocusedKey() const { return focusedKey; }
    bool isRingShown() const;
    FocusRing* getRing() const { return ring; }

    // What the layer does with a released key; true when it used it (the back key with no back action,
    // and keys that are not keyboard play, are not used).
    bool keyReleased(int keyCode);

private:
    void moveFocus(int keyCode, const std::vector<Target>& all);
    void focus(const Target& target);
    void hideRing();
    void frameFocused(const std::vector<Target>& all);

    engine::Node* layer = nullptr;
    FocusRing* ring = nullptr;
    std::function<void()> backAction;
    TargetSource extraTargets;
    const void* firstKey = nullptr;
    const void* focusedKey = nullptr;
};
