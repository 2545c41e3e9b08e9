/*
 * Turns touches into button presses, with a model that holds the callbacks and enabled state and a
 * view that holds the pictures, sounds and pressed look. A touch accepted by onTouchBegan informs
 * both; moves then only switch the look, and the end of the touch reaches the model only if it
 * lies in the hit box of a visible button. The touch listener is registered in init, removed on
 * leaving the scene and registered again on return. Most other methods pass their arguments on to
 * the model or the view, which must exist by then.
 */
#include "widgets/GWButton.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Widget.h"
#include "platform/GWScreenSize.h"
#include "widgets/GWClippingRegion.h"
#include "widgets/OVLabel.h"

#include <algorithm>
#include <limits>

bool GWButton::m_AltSounds = false;

namespace {

// The picture of that file, drawn from its atlas page when it is on one.
engine::SpriteFrame* picture(const std::string& fileName) {
    // An empty file name means no picture, and the cache isn't asked for it.
    return fileName.empty() ? nullptr : engine::SpriteFrameCache::getInstance().getPictureFrame(fileName);
}

}  // namespace

GWButton* GWButton::create(engine::CallFunc* pressCallback, engine::CallFunc* releaseCallback,
                           engine::Texture2D* normalTexture, engine::Texture2D* pressedTexture) {
    GWButton* button = engine::createAutoreleased<GWButton>();
    if (button == nullptr) return nullptr;
    // A pressed texture without a normal one is ignored.
    if (normalTexture) button->setTextures(normalTexture, pressedTexture);
    button->setCallback(pressCallback, releaseCallback);
    return button;
}

GWButton* GWButton::create(engine::CallFunc* releaseCallback, engine::Texture2D* normalTexture,
                           engine::Texture2D* pressedTexture) {
    return create(nullptr, releaseCallback, normalTexture, pressedTexture);
}

GWButton* GWButton::create(engine::CallFunc* pressCallback, engine::CallFunc* releaseCallback,
                           const std::string& normalFileName, const std::string& pressedFileName) {
    // The two nulls select the overload that takes textures; the pictures follow once the button
    // exists.
    GWButton* button = create(pressCallback, releaseCallback, nullptr, nullptr);
    engine::SpriteFrame* normal = picture(normalFileName);
    if (button && normal) button->getButtonView()->setPictures(normal, picture(pressedFileName));
    return button;
}

GWButton* GWButton::create(engine::CallFunc* releaseCallback, const std::string& normalFileName,
                           const std::string& pressedFileName) {
    return create(nullptr, releaseCallback, normalFileName, pressedFileName);
}

// The base class comes first, since a failure there must leave no listener registered. The
// handlers capture this, so the listener must not call them after the button is gone.
bool GWButton::init() {
    if (!GWController::init()) return false;
    m_touchListener = engine::TouchListener::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    m_touchListener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    m_touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    // A touch taken away drops the pressed look without running the release callback.
    m_touchListener->onTouchCancelled = [this](engine::Touch*) {
        if (m_active) getButtonView()->onButtonRelease();
    };
    engine::EventDispatcher::getInstance().addListener(m_touchListener.get(), this);
    m_hitTop = m_hitBottom = m_hitLeft = m_hitRight = 0;
    m_dimWhenDisabled = true;
    return true;
}

void GWButton::instantiateModelAndView() {
    model = GWButtonModel::create();
    if (model == nullptr) return;
    addChild(model);
    view = GWButtonView::create();
    if (view) addChild(view);
}

// On the first entry the listener is normally still registered from init, and the test avoids
// adding it twice.
void GWButton::onEnter() {
    GWController::onEnter();
    // A button added again after leaving a scene listens again.
    if (!m_touchListener->isRegistered())
        engine::EventDispatcher::getInstance().addListener(m_touchListener.get(), this);
}

void GWButton::onExit() {
    engine::EventDispatcher::getInstance().removeListener(m_touchListener.get());
    GWController::onExit();
}

// Applies to a touch that was already accepted. Clipping and the enabled state are looked at only
// when the touch begins.
bool GWButton::canBePressedAt(const engine::Touch* touch) const {
    return touchIsInHitbox(touch) && engine::isVisibleInTree(*this);
}

// Returning false declines the touch. The tests cover the active flag, visibility up the tree, the
// hit box, the enabled state and finally any clipping region, so a button scrolled out of its
// visible area doesn't react.
bool GWButton::onTouchBegan(engine::Touch* touch) {
    if (!m_active || !engine::isVisibleInTree(*this) || !touchIsInHitbox(touch)) return false;
    if (!getButtonModel()->isEnabled()) return false;
    if (GWClippingRegion::isNodeSpacePointClipped(this, touch->getLocation())) return false;
    // The press callback may close the screen that holds the button.
    engine::RefPtr<GWButton> keepAlive(this);
    // The view is still used after the model's callback, which is why the button has to outlive
    // this call.
    getButtonModel()->onButtonPress();
    getButtonView()->onButtonPress();
    return true;
}

// Sliding back onto the button restores the pressed look. Just outside the hit box nothing changes
// until the finger is far enough from its starting point, so a slight slip over the edge doesn't
// make the look flicker.
void GWButton::onTouchMoved(engine::Touch* touch) {
    if (!m_active) return;
    if (canBePressedAt(touch)) {
        getButtonView()->onButtonPress();
        return;
    }
    // The distance is counted from where the touch began, not from the edge of the hit box.
    const float slid = touch->getStartLocation().distance(touch->getLocation());
    if (slid > GWHelperFunctions::dynamicSize(SLIDE_OFF_DISTANCE)) getButtonView()->onButtonRelease();
}

// The look is reset wherever the finger is lifted, but the model hears of it only inside the hit
// box, so sliding off cancels the press. The model comes last because its callback may remove the
// button.
void GWButton::onTouchEnded(engine::Touch* touch) {
    if (!m_active) return;
    engine::RefPtr<GWButton> keepAlive(this);
    getButtonView()->onButtonRelease();
    if (canBePressedAt(touch)) getButtonModel()->onButtonRelease();
}

void GWButton::setTextures(engine::Texture2D* normal, engine::Texture2D* pressed) {
    getButtonView()->setTextures(normal, pressed);
}

void GWButton::setNormalTexture(engine::Texture2D* texture) { getButtonView()->setNormalTexture(texture); }

void GWButton::setNormalTexture(const std::string& fileName) { getButtonView()->setNormalPicture(picture(fileName)); }

void GWButton::setPressedTexture(engine::Texture2D* texture) { getButtonView()->setPressedTexture(texture); }

void GWButton::setPressedTexture(const std::string& fileName) { getButtonView()->setPressedPicture(picture(fileName)); }

// Hands the model a null press callback; one set earlier is not carried over.
void GWButton::setCallback(engine::CallFunc* releaseCallback) { setCallback(nullptr, releaseCallback); }

void GWButton::setCallback(engine::CallFunc* pressCallback, engine::CallFunc* releaseCallback) {
    getButtonModel()->setCallback(pressCallback, releaseCallback);
}

void GWButton::sendCallbackToModel(engine::CallFunc* releaseCallback) { setCallback(releaseCallback); }

void GWButton::sendCallbackToModel(engine::CallFunc* pressCallback, engine::CallFunc* releaseCallback) {
    setCallback(pressCallback, releaseCallback);
}

engine::CallFunc* GWButton::getCallback() const { return getButtonModel()->getReleaseCallback(); }

// The view gets the new look and the model the state that onTouchBegan asks for, so both have to
// be told.
void GWButton::setEnabled(bool enabled) {
    getButtonView()->onSetEnabled(enabled, m_dimWhenDisabled);
    getButtonModel()->onSetEnabled(enabled);
}

bool GWButton::getEnabled() const { return getButtonModel()->isEnabled(); }

void GWButton::setSwallowsTouches(bool swallow) { m_touchListener->setSwallowTouches(swallow); }

// The four margins replace the earlier ones instead of adding to them. Positive values widen the
// touch area beyond the picture and negative ones shrink it; the picture itself is unaffected.
void GWButton::extendHitBox(int top, int bottom, int left, int right) {
    m_hitTop = top;
    m_hitBottom = bottom;
    m_hitLeft = left;
    m_hitRight = right;
}

// A 100 by 40 view anchored at its centre, with margins of 10 left and right and 5 above and
// below, gives a local rectangle from (-60, -25) measuring 120 by 50. The transform then takes it
// into the parent's space.
engine::Rect GWButton::getHitBox() const {
    const engine::Size& size = view->getContentSize();
    const engine::Vec2& anchor = view->getAnchorPoint();
    const engine::Rect local(static_cast<float>(-m_hitLeft) - size.width * anchor.x,
                             static_cast<float>(-m_hitBottom) - size.height * anchor.y,
                             size.width + static_cast<float>(m_hitLeft + m_hitRight),
                             size.height + static_cast<float>(m_hitBottom + m_hitTop));
    return getNodeToParentTransform().apply(local);
}

bool GWButton::touchIsInHitbox(const engine::Touch* touch) const {
    // The hit box is in the parent's coordinates, so without a parent there is nothing to convert
    // the touch to.
    if (getParent() == nullptr || !m_active || touch == nullptr) return false;
    return getHitBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
}

// This is the view's size, without the hit box margins.
const engine::Size& GWButton::getButtonSize() const { return view->getContentSize(); }

// Finds the widest label that stays inside the picture less an inset at both ends, given the
// label's position and anchor. For a picture 200 wide, centred, with an inset of 5 and a centred
// label at x = 20, left is 115 and right is 75, so the room is min(230, 150) = 150 and the label
// ends at 95.
void GWButton::fitLabel(OVLabel* label) const {
    if (label == nullptr) return;
    const engine::Size size = getButtonSize();
    const float inset = LABEL_INSET * size.height;
    // The picture's left side in the button's coordinates, as the hit box has it.
    const float pictureLeft = -size.width * view->getAnchorPoint().x;
    const float left = label->getPositionX() - (pictureLeft + inset);
    const float right = pictureLeft + size.width - inset - label->getPositionX();
    // An anchor of 0 puts no text to the left and an anchor of 1 none to the right; that side then
    // sets no limit, which also avoids dividing by zero.
    const float anchor = label->getAnchorPoint().x;
    // The label reaches `anchor` of its width to the left of its position and the rest to the right.
    const float room = std::max(0.0f, std::min(anchor > 0 ? left / anchor : std::numeric_limits<float>::max(),
                                         anchor < 1 ? right / (1 - anchor) : std::numeric_limits<float>::max()));
    // A label placed beyond the inset would give a negative room, which has been raised to 0 by
    // now.
    label->setFitWidth(room);
}

void GWButton::setButtonOpacity(std::uint8_t opacity) { getButtonView()->setButtonOpacity(opacity); }

bool GWButton::areSoundsEnabled() const { return getButtonView()->areSoundsEnabled(); }

void GWButton::setSoundsEnabled(bool enabled) { getButtonView()->setSoundsEnabled(enabled); }

const std::string& GWButton::getButtonPressedSoundFileName() const {
    return getButtonView()->getButtonPressedSoundFileName();
}

const std::string& GWButton::getButtonReleasedSoundFileName() const {
    return getButtonView()->getButtonReleasedSoundFileName();
}

void GWButton::setButtonPressedSoundFileName(const std::string& name) {
    getButtonView()->setButtonPressedSoundFileName(name);
}

void GWButton::setButtonReleasedSoundFileName(const std::string& name) {
    getButtonView()->setButtonReleasedSoundFileName(name);
}

void GWButton::setButtonSoundFileNames(const std::string& press, const std::string& release) {
    setButtonPressedSoundFileName(press);
    setButtonReleasedSoundFileName(release);
}

// The value is taken as a picture's file name. False tells the caller that the property is not
// known here.
bool GWButton::assignCustomProperty(const std::string& name, const std::string& value) {
    if (name != "pressedTexture") return false;
    setPressedTexture(value);
    return true;
}
