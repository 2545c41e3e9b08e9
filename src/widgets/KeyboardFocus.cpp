/*
 * Turns key releases into focus moves and simulated taps on whatever buttons the layer shows at
 * that moment. No target list is stored: targets() walks the node tree afresh, and the focus
 * survives between walks only as focusedKey, looked up again in each new list. A released key goes
 * through keyReleased() to focus(), directly or by way of moveFocus(), and focus() sets the key,
 * scrolls if needed and frames the ring. While the ring is shown, update() repeats the lookup, and
 * hideRing() ends both the focus and the updates.
 */
#include "widgets/KeyboardFocus.h"

#include "engine/host/Stage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "widgets/FocusRing.h"
#include "widgets/GWButton.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

engine::Vec2 centreOf(const engine::Rect& rect) { return {rect.getMidX(), rect.getMidY()}; }

bool isLayer(const engine::Node& node) { return KeyboardFocus::of(&node) != nullptr; }

// Starts at the parent and stops short of `layer`, so neither the node itself nor a layer that is
// a scroll view counts. With nested views the innermost one is returned.
engine::ScrollView* scrollingAncestor(const engine::Node* node, const engine::Node* layer) {
    for (const engine::Node* at = node->getParent(); at != nullptr && at != layer; at = at->getParent())
        if (auto* view = dynamic_cast<engine::ScrollView*>(const_cast<engine::Node*>(at))) return view;
    return nullptr;
}

// A button's picture in world space, grown over the visible buttons inside it (a table's picture on its plate).
engine::Rect worldBoundsOf(const GWButton& button) {
    // The hit box is in the parent's space, hence the parent's transform. The button must have a
    // parent; collectButtons() checks that before calling.
    engine::Rect bounds = button.getParent()->getNodeToWorldTransform().apply(button.getHitBox());
    for (engine::Node* child : button.getChildren())
        if (auto* inner = dynamic_cast<GWButton*>(child); inner != nullptr && inner->isVisible())
            bounds = bounds.unionWithRect(worldBoundsOf(*inner));
    return bounds;
}

// The visible, enabled buttons under `node`, not descending into a button or another layer.
void collectButtons(const engine::Node& node, const engine::Node* layer, const engine::Rect& window,
                    std::vector<KeyboardFocus::Target>& out) {
    for (engine::Node* child : node.getChildrenInDrawOrder()) {
        // Skipping here drops the whole subtree, so a visible button inside a hidden node is not a
        // target.
        if (!child->isVisible() || isLayer(*child)) continue;
        auto* button = dynamic_cast<GWButton*>(child);
        if (button == nullptr) {
            collectButtons(*child, layer, window, out);
            continue;
        }
        if (!button->getEnabled() || !button->isActive() || button->getParent() == nullptr) continue;
        const engine::Rect bounds = worldBoundsOf(*button);
        // The centre decides because tap() touches a centre point. A button centred outside the
        // window is kept only inside a scrolling view, where focus() can bring it into sight.
        if (!window.containsPoint(centreOf(bounds)) && scrollingAncestor(button, layer) == nullptr) continue;
        // The press holds a bare pointer, so a target is good only while its button lives. Use a
        // list at once instead of keeping it across frames.
        out.push_back({button, button, bounds, [button] { KeyboardFocus::tap(button); }});
    }
}

// Top row first, left to right; targets whose centres lie within half the lower one's height share a row.
void sortIntoReadingOrder(std::vector<KeyboardFocus::Target>& targets) {
    std::stable_sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) {
        return a.bounds.getMidY() > b.bounds.getMidY();
    });
    for (auto row = targets.begin(); row != targets.end();) {
        // The tolerance comes from the row's first target, the one with the highest centre, and
        // the others are measured against it, not against their neighbours. With a first centre at
        // y 300 and height 40, a centre at 285 joins the row and one at 275 starts the next.
        const float tolerance = 0.5f * row->bounds.size.height;
        const float y = row->bounds.getMidY();
        auto end = std::find_if(row, targets.end(), [&](const auto& t) { return y - t.bounds.getMidY() > tolerance; });
        std::stable_sort(row, end, [](const auto& a, const auto& b) { return a.bounds.getMidX() < b.bounds.getMidX(); });
        row = end;
    }
}

// Any key but an arrow gives the zero vector, which keyReleased() relies on to tell arrows apart.
// Y grows upwards.
engine::Vec2 directionOf(int keyCode) {
    switch (keyCode) {
        case engine::KEY_RIGHT:
            return {1, 0};
        case engine::KEY_LEFT:
            return {-1, 0};
        case engine::KEY_UP:
            return {0, 1};
        case engine::KEY_DOWN:
            return {0, -1};
        default:
            return {};
    }
}

}  // namespace

KeyboardFocus* KeyboardFocus::attach(engine::Node* layer, bool modal) {
    if (layer == nullptr) return nullptr;
    KeyboardFocus* focus = engine::createAutoreleased<KeyboardFocus>();
    if (focus == nullptr) return nullptr;
    focus->layer = layer;
    layer->addChild(focus, modal ? INT_MAX : SCREEN_LAYER_Z);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->setSwallowKeys(modal);
    keys->onKeyReleased = [focus](int keyCode) { focus->keyReleased(keyCode); };
    engine::EventDispatcher::getInstance().addListener(keys, focus);
    // Any touch but the keyboard's own hides the ring; none is claimed.
    engine::TouchListener* touches = engine::TouchListener::create();
    touches->onTouchBegan = [focus](engine::Touch* touch) {
        // tap() sends its touches under this id. Without the check, pressing a button by key would
        // hide the ring and lose the focus.
        if (touch->getId() != KEYBOARD_TOUCH_ID) focus->hideRing();
        return false;
    };
    engine::EventDispatcher::getInstance().addListener(touches, focus);
    return focus;
}

KeyboardFocus* KeyboardFocus::of(const engine::Node* layer) {
    if (layer == nullptr) return nullptr;
    // Looks at direct children only, which is where attach() puts the node.
    for (engine::Node* child : layer->getChildren())
        if (auto* focus = dynamic_cast<KeyboardFocus*>(child)) return focus;
    return nullptr;
}

void KeyboardFocus::tap(const engine::Node* button) {
    const auto* gwButton = dynamic_cast<const GWButton*>(button);
    if (button == nullptr || button->getParent() == nullptr) return;
    const engine::Vec2 world = gwButton
                                   ? centreOf(button->getParent()->getNodeToWorldTransform().apply(gwButton->getHitBox()))
                                   : button->getParent()->convertToWorldSpace(button->getPosition());
    engine::Stage& stage = engine::Stage::getInstance();
    // The stage is given window coordinates, while node transforms yield design ones. Began and
    // ended share one point, so the touch doesn't move.
    const engine::Vec2 point = stage.designToWindow(world);
    stage.touchBegan(KEYBOARD_TOUCH_ID, point.x, point.y);
    stage.touchEnded(KEYBOARD_TOUCH_ID, point.x, point.y);
}

bool KeyboardFocus::init() {
    if (!engine::Node::init()) return false;
    ring = FocusRing::create();
    if (ring == nullptr) return false;
    addChild(ring);
    return true;
}

std::vector<KeyboardFocus::Target> KeyboardFocus::targets() const {
    std::vector<Target> found;
    if (layer == nullptr) return found;
    const engine::Rect window(engine::Vec2(), engine::Stage::getInstance().getWinSize());
    collectButtons(*layer, layer, window, found);
    // Extra targets skip the visibility and window tests above, so their source must leave out
    // those that can't be used. They are sorted in among the buttons.
    if (extraTargets) {
        std::vector<Target> extra = extraTargets();
        found.insert(found.end(), extra.begin(), extra.end());
    }
    sortIntoReadingOrder(found);
    return found;
}

bool KeyboardFocus::isRingShown() const { return ring != nullptr && ring->isVisible(); }

bool KeyboardFocus::keyReleased(int keyCode) {
    if (keyCode == engine::KEY_BACK) {
        if (!backAction) return false;
        // A copy: the action may remove the layer, and this with it.
        const std::function<void()> action = backAction;
        engine::RefPtr<KeyboardFocus> keep(this);
        action();
        return true;
    }
    const bool navigation = keyCode == engine::KEY_TAB || directionOf(keyCode) != engine::Vec2();
    const bool press = keyCode == engine::KEY_RETURN || keyCode == engine::KEY_SPACE;
    if (!navigation && !press) return false;
    const std::vector<Target> all = targets();
    // The key still counts as used when there is nothing to focus.
    if (all.empty()) return true;
    const auto focused = std::find_if(all.begin(), all.end(), [this](const Target& t) { return t.key == focusedKey; });
    // Also taken when the focused target has gone since the last frame: the key then lands on the
    // first target instead of acting on a missing one.
    if (!isRingShown() || focused == all.end()) {
        // The first key of keyboard play shows where the focus is; it moves or presses nothing yet.
        const auto first = std::find_if(all.begin(), all.end(), [this](const Target& t) { return t.key == firstKey; });
        focus(first != all.end() ? *first : all.front());
        return true;
    }
    if (press) {
        const std::function<void()> action = focused->press;
        engine::RefPtr<KeyboardFocus> keep(this);
        if (action) action();
        return true;
    }
    moveFocus(keyCode, all);
    return true;
}

void KeyboardFocus::moveFocus(int keyCode, const std::vector<Target>& all) {
    // Relies on keyReleased() having found focusedKey in this same list; `current` is used below
    // without a check for the end.
    const auto current = std::find_if(all.begin(), all.end(), [this](const Target& t) { return t.key == focusedKey; });
    if (keyCode == engine::KEY_TAB) {
        const auto next = current + 1 == all.end() ? all.begin() : current + 1;
        return focus(*next);
    }
    // The nearest target ahead, counting sideways distance double, so a press keeps to its row or column.
    const engine::Vec2 direction = directionOf(keyCode);
    const engine::Vec2 from = centreOf(current->bounds);
    const Target* best = nullptr;
    float bestScore = 0;
    for (const Target& target : all) {
        if (&target == &*current) continue;
        const engine::Vec2 delta = centreOf(target.bounds) - from;
        const float ahead = delta.x * direction.x + delta.y * direction.y;
        // Drops targets behind or level with the current one; the margin of 1 absorbs rounding
        // between buttons of one row or column.
        if (ahead <= 1.f) continue;
        const float sideways = std::fabs(delta.x * direction.y - delta.y * direction.x);
        // Going right from (100, 100), a target at (200, 100) scores 100. One at (150, 140) is
        // nearer but scores 50 + 2 × 40 = 130, so the first wins. On a tie the earlier in reading
        // order stays.
        const float score = ahead + 2.f * sideways;
        if (best == nullptr || score < bestScore) best = &target, bestScore = score;
    }
    if (best != nullptr) focus(*best);
}

void KeyboardFocus::focus(const Target& target) {
    // Must be set before frameFocused(), which finds the target by this key.
    focusedKey = target.key;
    if (target.node != nullptr)
        if (engine::ScrollView* view = scrollingAncestor(target.node, layer)) view->scrollToShow(target.bounds);
    scheduleUpdate();
    // Collected again because scrolling may have moved the buttons, leaving target.bounds out of
    // date.
    frameFocused(targets());
}

void KeyboardFocus::hideRing() {
    focusedKey = nullptr;
    if (ring) ring->hide();
    unscheduleUpdate();
}

void KeyboardFocus::frameFocused(const std::vector<Target>& all) {
    const auto focused = std::find_if(all.begin(), all.end(), [this](const Target& t) { return t.key == focusedKey; });
    // A target that is no longer listed ends the focus, so the next key starts again from the
    // first target.
    if (focused == all.end()) return hideRing();
    // The ring is a child of this node, so both corners are brought from world space into this
    // node's space.
    const engine::Vec2 low = convertToNodeSpace(focused->bounds.origin);
    const engine::Vec2 high = convertToNodeSpace(engine::Vec2(focused->bounds.getMaxX(), focused->bounds.getMaxY()));
    ring->frame(engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y)));
}

void KeyboardFocus::update(float /*dt*/) {
    // The target may move (a scroll, a layout) or go (a button hidden or disabled, a popup closed).
    if (isRingShown()) frameFocused(targets());
}
