/*
 * Makes a text cell from a background layer and a label added as its child. init needs the
 * background before it can attach the label, and then takes the label's size as the cell's first
 * size. Later text changes leave that size alone and only centre the label again, so text that
 * outgrows the cell is not fitted here.
 */
#include "widgets/OVTableCell.h"

#include "framework/GameFonts.h"
#include "widgets/OVLabel.h"

using engine::Color4B;

const Color4B OVTableCell::DEFAULT_TEXT_COLOUR(0, 0, 0, 255);
const Color4B OVTableCell::DEFAULT_BACKGROUND_COLOUR(0, 0, 0, 0);
// Indexed by the eFontStyle value, so the entries must stay in the order of that enum.
const char* const OVTableCell::DEFAULT_FONT_FILE_NAMES[3] = {"fonts/OpenSans-Regular.ttf",
                                                             "fonts/OpenSans-Semibold.ttf", "fonts/OpenSans-Bold.ttf"};

float tableFontSize(float size) { return static_cast<float>(GameFonts::scaledFontSize(size)); }

OVTableCell* OVTableCell::create(const std::string& text, const Color4B& textColour, const Color4B& backgroundColour,
                                 eFontStyle fontStyle, float fontSize) {
    return engine::createAutoreleased<OVTableCell>(text, textColour, backgroundColour, fontStyle, fontSize);
}

bool OVTableCell::init(const std::string& text, const Color4B& textColour, const Color4B& backgroundColour,
                       eFontStyle style, float size) {
    if (!engine::Node::init()) return false;
    fontSize = tableFontSize(size);
    // Has to come before the font table is indexed with the style below.
    fontStyle = validFontStyle(style);
    if (!initBackground(backgroundColour)) return false;
    label = OVLabel::createWithTTF(text, DEFAULT_FONT_FILE_NAMES[fontStyle], static_cast<int>(fontSize), engine::Size(),
                                   engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label == nullptr) return false;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(0, 0);
    label->setTextColor(textColour);
    background->addChild(label);
    setContentSize(label->getContentSize());
    return true;
}

const std::string& OVTableCell::getText() const { return label->getString(); }

Color4B OVTableCell::getTextColour() const { return label->getTextColor(); }

void OVTableCell::setText(char character) { setText(std::string(1, character)); }

// Building a std::string from null is undefined behaviour, so null becomes empty text. The
// explicit std::string also selects the other overload; passing the pointer on would recurse.
void OVTableCell::setText(const char* text) { setText(std::string(text != nullptr ? text : "")); }

void OVTableCell::setText(const std::string& text) {
    label->setString(text);
    updateLayout();
}

void OVTableCell::setTextColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setTextColour(Color4B(r, g, b, a));
}

void OVTableCell::setTextColour(const engine::Color3B& colour, std::uint8_t a) { setTextColour(Color4B(colour, a)); }

void OVTableCell::setTextColour(const Color4B& colour) { label->setTextColor(colour); }

void OVTableCell::updateLayout() {
    // The label is made after the background, so a layout run in between finds none.
    if (label == nullptr) return;
    const engine::Size& size = background->getContentSize();
    // The position is relative to the background, the label's parent: a 100 by 40 background gives
    // (50, 20).
    label->setPosition(size.width / 2, size.height / 2);
}
