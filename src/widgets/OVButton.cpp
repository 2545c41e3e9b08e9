/*
 * Builds a clickable picture with an optional text label and keeps the node's size and tint in
 * step with them. The char-pointer overloads turn null into empty text and hand on to the string
 * ones, and the other colour forms end in the Color4B setters. A colour setter stores its value
 * and, for the button's own tints, runs updateState() to choose the one to show. Changes of text,
 * label or widget run updateLayout(), which sizes the node from the widget and centres the
 * children. Init has to succeed first, since it creates the widget that both steps work on.
 */
#include "widgets/OVButton.h"

#include "widgets/OVLabel.h"

namespace {

// Constructing a std::string from a null pointer is undefined, so null names and texts pass
// through here first.
const char* orEmpty(const char* text) { return text == nullptr ? "" : text; }

engine::Color4B withOpacity(const engine::Color3B& colour, std::uint8_t opacity) {
    return engine::Color4B(colour.r, colour.g, colour.b, opacity);
}

}  // namespace

OVButton* OVButton::create(const Callback& callback, const char* normalImage, const char* pressedImage,
                           const char* disabledImage, const char* activeImage) {
    // The explicit std::string on the first argument selects the string overload; with plain
    // pointers throughout, this call would choose itself again and recurse without end.
    return create(callback, std::string(orEmpty(normalImage)), orEmpty(pressedImage), orEmpty(disabledImage),
                  orEmpty(activeImage));
}

OVButton* OVButton::create(const Callback& callback, const std::string& normalImage, const std::string& pressedImage,
                           const std::string& disabledImage, const std::string& activeImage) {
    return engine::createAutoreleased<OVButton>(callback, normalImage, pressedImage, disabledImage, activeImage);
}

bool OVButton::init(const Callback& onClick, const char* normalImage, const char* pressedImage,
                    const char* disabledImage, const char* activeImage) {
    return init(onClick, std::string(orEmpty(normalImage)), orEmpty(pressedImage), orEmpty(disabledImage),
                orEmpty(activeImage));
}

bool OVButton::init(const Callback& onClick, const std::string& normalImage, const std::string& pressedImage,
                    const std::string& disabledImage, const std::string& activeImage) {
    if (!Node::init()) return false;
    // An empty normal name switches to stretch mode: the blank picture is loaded, the pressed and
    // disabled names are ignored, and updateLayout() scales the widget.
    noImage = normalImage.empty();
    normalImageFileName = noImage ? DEFAULT_BLANK_IMAGE_FILE_NAME : normalImage;
    activeImageFileName = activeImage;
    callback = onClick;
    // Cascading lets applyTint() colour this node alone and still reach the picture and the label.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    engine::ImageButton* widget = engine::ImageButton::create(normalImageFileName, noImage ? "" : pressedImage,
                                                              noImage ? "" : disabledImage);
    if (widget == nullptr) return false;
    addWidget(widget, true);
    updateLayout();
    return true;
}

void OVButton::addWidget(engine::ImageButton* widget, bool visible) {
    button = widget;
    button->setVisible(visible);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The lambda reads the member at click time and passes this button, not the inner widget, as
    // the sender; with an empty callback a click does nothing.
    button->addClickEventListener([this](engine::Ref*) {
        if (callback) callback(this);
    });
    // updateLayout() derives the node's size from the widget's scale, so a press must not zoom the
    // widget.
    button->setPressedActionEnabled(false);
    button->setZoomScale(0);
    addChild(button);
}

std::string OVButton::getText() const { return label ? label->getString() : std::string(); }

engine::Color4B OVButton::getTextColour() const { return label ? label->getTextColor() : engine::Color4B(); }

float OVButton::getTextOutlineSize() const { return label ? label->getOutlineSize() : -1; }

engine::Color4B OVButton::getTextOutlineColour() const {
    return label && label->getOutlineSize() > 0 ? label->getEffectColour() : engine::Color4B(0, 0, 0, 0);
}

bool OVButton::isLabelVisible() const { return label != nullptr && label->isVisible(); }

void OVButton::createLabel(const char* text, const char* fontFile, float size, const engine::Color4B& textColour,
                           float outlineSize, const engine::Color4B& outlineColour) {
    createLabel(std::string(orEmpty(text)), std::string(orEmpty(fontFile)), size, textColour, outlineSize,
                outlineColour);
}

void OVButton::createLabel(const std::string& text, const std::string& fontFile, float size,
                           const engine::Color4B& textColour, float outlineSize,
                           const engine::Color4B& outlineColour) {
    // The old label goes before the new one is made, so a failed creation leaves the button
    // without a label.
    removeLabel();
    OVLabel* made = OVLabel::createWithTTF(text, fontFile, size, engine::Size(), engine::TextHAlign::Center,
                                           engine::TextVAlign::Top);
    if (made == nullptr) return;
    label = made;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setTextColor(textColour);
    label->enableOutline(outlineColour, outlineSize);
    addChild(label);
    updateLayout();
}

bool OVButton::setButton(engine::ImageButton* widget) {
    if (widget == nullptr) return false;
    // Only visibility is carried over, with visible as the default when there was no widget; the
    // new widget keeps its own enabled state.
    const bool visible = button == nullptr || button->isVisible();
    if (button) removeChild(button, true);
    addWidget(widget, visible);
    updateLayout();
    return true;
}

bool OVButton::setLabel(OVLabel* newLabel) {
    if (newLabel == nullptr) return false;
    const bool visible = label == nullptr || label->isVisible();
    removeLabel();
    label = newLabel;
    label->setVisible(visible);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(label);
    updateLayout();
    return true;
}

void OVButton::setOverrideButtonSize(const engine::Size& size) {
    overrideButtonSize = size;
    updateLayout();
}

void OVButton::setText(const char* text) {
    if (label == nullptr) return;
    label->setString(orEmpty(text));
    // The label's size changes with its text, and in stretch mode the picture has to follow it.
    updateLayout();
}

void OVButton::setTextColour(const engine::Color4B& textColour) {
    if (label) label->setTextColor(textColour);
}
void OVButton::setTextColour(const engine::Color3B& textColour, std::uint8_t opacity) {
    setTextColour(withOpacity(textColour, opacity));
}
void OVButton::setTextColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setTextColour(engine::Color4B(r, g, b, a));
}

void OVButton::setTextOutlineSize(float size) {
    // enableOutline() takes colour and size together, so the part that stays is read back from the
    // label.
    if (label) label->enableOutline(label->getEffectColour(), size);
}

void OVButton::setTextOutlineColour(const engine::Color4B& outline) {
    if (label) label->enableOutline(outline, label->getOutlineSize());
}
void OVButton::setTextOutlineColour(const engine::Color3B& outline, std::uint8_t opacity) {
    setTextOutlineColour(withOpacity(outline, opacity));
}
void OVButton::setTextOutlineColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setTextOutlineColour(engine::Color4B(r, g, b, a));
}

void OVButton::disableTextOutline() {
    // getTextOutlineColour() treats a size that is not above zero as no outline.
    if (label) label->enableOutline(engine::Color4B(0, 0, 0, 0), -1);
}

void OVButton::removeLabel() {
    if (label == nullptr) return;
    removeChild(label, true);
    label = nullptr;
}

void OVButton::setLabelVisible(bool visible) {
    if (label) label->setVisible(visible);
}

bool OVButton::toggleLabelVisible() {
    setLabelVisible(!isLabelVisible());
    return isLabelVisible();
}

bool OVButton::isEnabled() const { return button != nullptr && button->isEnabled(); }

void OVButton::setEnabled(bool enabled) {
    if (button) button->setEnabled(enabled);
}

bool OVButton::toggleEnabled() {
    setEnabled(!isEnabled());
    return isEnabled();
}

void OVButton::setDisabledColour(const engine::Color4B& value) {
    disabledColour = value;
    // A button that is disabled now would otherwise keep the old tint.
    updateState();
}
void OVButton::setDisabledColour(const engine::Color3B& value, std::uint8_t opacity) {
    setDisabledColour(withOpacity(value, opacity));
}
void OVButton::setDisabledColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setDisabledColour(engine::Color4B(r, g, b, a));
}

void OVButton::setActive(bool value) {
    active = value;
    if (!noImage && button) {
        // An active button without an active picture falls back to the normal one.
        const std::string& shown = active && !activeImageFileName.empty() ? activeImageFileName : normalImageFileName;
        button->loadTextureNormal(shown);
    }
    applyTint(active ? activeColour : colour);
}

bool OVButton::toggleActive() {
    setActive(!active);
    return active;
}

void OVButton::setActiveColour(const engine::Color4B& value) {
    activeColour = value;
    updateState();
}
void OVButton::setActiveColour(const engine::Color3B& value, std::uint8_t opacity) {
    setActiveColour(withOpacity(value, opacity));
}
void OVButton::setActiveColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setActiveColour(engine::Color4B(r, g, b, a));
}

void OVButton::setColor(const engine::Color4B& value) {
    colour = value;
    updateState();
}
// Keeps the stored opacity: with (10, 20, 30, 128) stored, setting (255, 0, 0) gives (255, 0, 0,
// 128).
void OVButton::setColor(const engine::Color3B& value) { setColor(withOpacity(value, colour.a)); }
void OVButton::setColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setColor(engine::Color4B(r, g, b, a));
}
void OVButton::setOpacity(std::uint8_t opacity) { setColor(engine::Color4B(colour.r, colour.g, colour.b, opacity)); }

void OVButton::applyTint(const engine::Color4B& tint) {
    // The calls must name Node: this class's own setColor() would store the tint as the normal
    // colour and run updateState(), which comes back here without end.
    Node::setColor(engine::Color3B(tint.r, tint.g, tint.b));
    Node::setOpacity(tint.a);
}

void OVButton::updateState() {
    if (!isEnabled())
        applyTint(disabledColour);
    else
        applyTint(active ? activeColour : colour);
}

// Works in a fixed order: the label's size becomes the override size, that sets the widget's
// scale, the scaled widget gives the node's size, and the children are centred in it. In stretch
// mode a 10 by 10 picture under a 120 by 30 label gets scales 12 and 3, so the node measures 120
// by 30. With a normal picture the scale is left as it is.
void OVButton::updateLayout() {
    if (button == nullptr) return;
    if (noImage) {
        if (label) overrideButtonSize = label->getContentSize();
        const engine::Size picture = button->getContentSize();
        // A picture without area keeps its scale, which avoids dividing by zero.
        if (picture.width > 0 && picture.height > 0) {
            button->setScaleX(overrideButtonSize.width / picture.width);
            button->setScaleY(overrideButtonSize.height / picture.height);
        }
    }
    const engine::Size widget = button->getContentSize();
    Node::setContentSize(engine::Size(widget.width * button->getScaleX(), widget.height * button->getScaleY()));
    placeChildren();
}

void OVButton::updateButton() {
    updateState();
    updateLayout();
}

void OVButton::placeChildren() {
    const engine::Size size = getContentSize();
    if (button) button->setPosition(size.width * 0.5f, size.height * 0.5f);
    if (label && button) label->setPosition(button->getPosition());
}

// Refuses negative sizes and moves the children without scaling them. The size lasts only until
// the next updateLayout(), which computes it from the widget again.
void OVButton::setContentSize(const engine::Size& size) {
    if (size.width < 0 || size.height < 0) return;
    Node::setContentSize(size);
    if (button) button->setPosition(size.width * 0.5f, size.height * 0.5f);
    if (label) label->setPosition(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);
}

void OVButton::setAnchorPoint(const engine::Vec2& anchor) {
    Node::setAnchorPoint(anchor);
    placeChildren();
}
