/*
 * Builds a nested tree of element, backing layer, button and label, and turns a press of the
 * button into buttonPressed, which runs the stored action and then tells the listeners. Calls for
 * text, colour and button state forward to the label or the button, so they need an init that
 * succeeded. Size, anchor and visibility can be set earlier, as those setters test the children
 * for null.
 */
#include "widgets/OVButtonBarElement.h"

#include "engine/actions/InstantActions.h"
#include "engine/scene/ColorLayer.h"
#include "framework/GameFonts.h"
#include "widgets/GWButton.h"
#include "widgets/OVButtonBarElementListener.h"
#include "widgets/OVLabel.h"

#include <algorithm>

const engine::Color4B OVButtonBarElement::DEFAULT_TEXT_COLOUR(255, 255, 255, 255);

OVButtonBarElement* OVButtonBarElement::create(const std::string& text, engine::CallFunc* action, bool optional,
                                               const engine::Color4B& textColour, int fontStyle, float fontSize) {
    return engine::createAutoreleasedWith<OVButtonBarElement>([&](OVButtonBarElement& element) {
        return element.init(text, action, optional, textColour, fontStyle, fontSize);
    });
}

bool OVButtonBarElement::init(const std::string& text, engine::CallFunc* newAction, bool isOptional,
                              const engine::Color4B& textColour, int style, float size) {
    if (!engine::Node::init()) return false;
    // A size of 0.5 is replaced by the default 30 before scaling; the stored fontSize is the
    // scaled value, not the one passed in.
    fontSize = static_cast<float>(GameFonts::scaledFontSize(size >= 1 ? size : DEFAULT_FONT_SIZE));
    // Has to precede the label's creation, where the checked style is the index into the font file
    // table.
    fontStyle = validFontStyle(style);
    optional = isOptional;
    action = newAction;

    backingLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), 0, 0);
    // Makes the anchor count when the layer is positioned, which setContentSize and setAnchorPoint
    // rely on.
    backingLayer->setIgnoreAnchorForPosition(false);
    backingLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(backingLayer);

    button =
        GWButton::create(engine::CallFunc::create([this] { buttonPressed(); }), DEFAULT_BUTTON_IMAGE_FILE_NAME, "");
    if (button == nullptr) return false;
    const engine::Size buttonSize = button->getButtonSize();
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The layer takes the button's size below, so half of it is the middle: an 80 x 60 button goes
    // to (40, 30).
    button->setPosition(0.5f * buttonSize.width, 0.5f * buttonSize.height);
    backingLayer->addChild(button);

    label = OVLabel::createWithTTF(text, DEFAULT_FONT_FILE_NAMES[fontStyle], fontSize, engine::Size(),
                                   engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label == nullptr) return false;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(0, 0);
    label->setTextColor(textColour);
    button->addChild(label);
    button->fitLabel(label);

    setContentSize(buttonSize.width, buttonSize.height);
    return true;
}

engine::CallFunc* OVButtonBarElement::pressAction() {
    // Captures this without retaining it: the button hangs below the element, so a retained
    // reference here could make the element keep itself alive.
    return engine::CallFunc::create([this] { buttonPressed(); });
}

void OVButtonBarElement::onEnter() {
    engine::Node::onEnter();
    // A button gives its action back whenever it leaves a scene, and the bar may show this element again.
    if (button && button->getCallback() == nullptr) button->setCallback(pressAction());
}

const std::string& OVButtonBarElement::getText() const { return label->getString(); }

// Null becomes empty text. The explicit std::string selects the string overload; passing the
// pointer on would call this method again.
void OVButtonBarElement::setText(const char* text) { setText(std::string(text ? text : "")); }

void OVButtonBarElement::setText(const std::string& text) {
    // The label changes first, so a listener that calls getText already reads the new text.
    // Setting the same text again still notifies.
    label->setString(text);
    notifyTextChanged(text);
}

void OVButtonBarElement::setText(char character) { setText(std::string(1, character)); }

engine::Color4B OVButtonBarElement::getTextColour() const { return label->getTextColor(); }

void OVButtonBarElement::setTextColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    label->setTextColor(engine::Color4B(r, g, b, a));
}

void OVButtonBarElement::setTextColour(const engine::Color3B& colour, std::uint8_t a) {
    setTextColour(colour.r, colour.g, colour.b, a);
}

void OVButtonBarElement::setTextColour(const engine::Color4B& colour) { label->setTextColor(colour); }

void OVButtonBarElement::setOptional(bool value) {
    if (optional == value) return;
    // Stored before the listeners are told, so isOptional answers with the new value inside their
    // callbacks.
    optional = value;
    notifyOptionalStateChanged();
}

bool OVButtonBarElement::toggleOptional() {
    setOptional(!optional);
    // Reads the member again, so the answer is still right if a listener changed the flag during
    // the call.
    return optional;
}

// The button needs no update, because buttonPressed looks up the action at each press. Null leaves
// a press that only tells the listeners.
void OVButtonBarElement::setCallback(engine::CallFunc* newAction) { action = newAction; }

bool OVButtonBarElement::isActive() const { return button->isActive(); }

void OVButtonBarElement::setActive(bool active) { button->setActive(active); }

bool OVButtonBarElement::isEnabled() const { return button->getEnabled(); }

void OVButtonBarElement::setEnabled(bool enabled) { button->setEnabled(enabled); }

int OVButtonBarElement::indexOfListener(const OVButtonBarElementListener* listener) const {
    if (listener == nullptr) return -1;
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    return found == listeners.end() ? -1 : static_cast<int>(found - listeners.begin());
}

OVButtonBarElementListener* OVButtonBarElement::getListener(int index) const {
    return index >= 0 && index < numberOfListeners() ? listeners[index] : nullptr;
}

bool OVButtonBarElement::addListener(OVButtonBarElementListener* listener) {
    // Refusing duplicates means one call per event and one removal to be rid of a listener. The
    // list holds plain pointers, so a listener must be removed before it is destroyed.
    if (listener == nullptr || hasListener(listener)) return false;
    listeners.push_back(listener);
    return true;
}

bool OVButtonBarElement::removeListener(int index) {
    // Also catches the -1 that the pointer overload passes on for an unknown listener.
    if (index < 0 || index >= numberOfListeners()) return false;
    listeners.erase(listeners.begin() + index);
    return true;
}

void OVButtonBarElement::buttonPressed() {
    // The action or a listener may release the element; this reference keeps it alive until the
    // last listener has been told.
    engine::RefPtr<OVButtonBarElement> keep(this);
    // Held separately because the action may call setCallback, which would otherwise release it
    // while it runs.
    if (const engine::RefPtr<engine::CallFunc> running = action) running->execute();
    notifyButtonPressed();
}

// Listeners may remove themselves while told, so each pass walks a copy.
void OVButtonBarElement::notifyButtonPressed() {
    for (OVButtonBarElementListener* listener : std::vector(listeners))
        listener->buttonPressed(this);
}

void OVButtonBarElement::notifyTextChanged(const std::string& text) {
    // A listener added during the pass is not in the copy and first hears of the next change.
    for (OVButtonBarElementListener* listener : std::vector(listeners))
        listener->elementTextChanged(this, text);
}

void OVButtonBarElement::notifyOptionalStateChanged() {
    for (OVButtonBarElementListener* listener : std::vector(listeners))
        listener->elementOptionalStateChanged(this);
}

bool OVButtonBarElement::setContentSize(float width, float height) {
    if (width < 0 || height < 0) return false;
    // Before init has made the layer, only the node's own size can be set.
    if (backingLayer == nullptr) {
        engine::Node::setContentSize(engine::Size(width, height));
        return true;
    }
    backingLayer->setContentSize(engine::Size(width, height));
    engine::Node::setContentSize(backingLayer->getContentSize());
    // With anchor (0.5, 0.5) on both node and layer, a size of 80 x 60 puts the layer at (40, 30),
    // so it covers (0, 0) to (80, 60).
    backingLayer->setPosition(width * getAnchorPoint().x, height * getAnchorPoint().y);
    updateLayout();
    return true;
}

void OVButtonBarElement::setAnchorPoint(const engine::Vec2& point) {
    if (backingLayer) {
        backingLayer->setAnchorPoint(point);
        // Uses point rather than getAnchorPoint, which still returns the old anchor until the base
        // call below.
        backingLayer->setPosition(getContentSize().width * point.x, getContentSize().height * point.y);
    }
    engine::Node::setAnchorPoint(point);
}

void OVButtonBarElement::setVisible(bool visible) {
    if (label) label->setVisible(visible);
    if (button) button->setVisible(visible);
    engine::Node::setVisible(visible);
}
