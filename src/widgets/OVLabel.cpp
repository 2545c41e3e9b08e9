/*
 * Adds width control on top of the engine's label by scaling the finished text instead of laying
 * it out again. Each setString measures the new text and reapplies the maximum width and then the
 * fit width; a negative limit is skipped. Separately, removeOrphans changes the label's box,
 * measuring its height after each trial width.
 */
#include "widgets/OVLabel.h"

#include "engine/files/FileUtils.h"

OVLabel* OVLabel::createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                const engine::Size& dimensions, engine::TextHAlign hAlign, engine::TextVAlign vAlign) {
    return engine::createAutoreleased<OVLabel>(text, fontFile, size, dimensions, hAlign, vAlign);
}

OVLabel* OVLabel::createWithSystemFont(const std::string& text, const std::string& fontName, float size,
                                       const engine::Size& dimensions, engine::TextHAlign hAlign,
                                       engine::TextVAlign vAlign) {
    const auto& files = engine::FileUtils::getInstance();
    // The name with ".ttf" added is not checked here; createWithTTF deals with a file that does
    // not exist.
    const std::string file = files.isFileExist(fontName) ? fontName : fontName + ".ttf";
    return createWithTTF(text, file, size, dimensions, hAlign, vAlign);
}

OVLabel* OVLabel::createWithTTF(const engine::TTFConfig& config, const std::string& text, engine::TextHAlign hAlign,
                                int maxLineWidth) {
    OVLabel* label =
        createWithTTF(text, config.fontFilePath, config.fontSize, engine::Size(), hAlign, engine::TextVAlign::Top);
    if (label == nullptr) return nullptr;
    if (config.outlineSize > 0) label->enableOutline(config.outlineColor, static_cast<float>(config.outlineSize));
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    return label;
}

bool OVLabel::init(const std::string& text, const std::string& fontFile, float size, const engine::Size& dimensions,
                   engine::TextHAlign hAlign, engine::TextVAlign vAlign) {
    maxWidth = -1;
    // The size is cut to a whole number, so 27.9 becomes 27.
    return engine::Label::init(text, fontFile, static_cast<int>(size), dimensions, hAlign, vAlign);
}

void OVLabel::setString(const std::string& text) {
    engine::Label::setString(text);
    applyMaxWidth();
    applyFitWidth();
}

void OVLabel::setMaxWidth(float width) {
    maxWidth = static_cast<int>(width);
    applyMaxWidth();
}

void OVLabel::applyMaxWidth() {
    if (maxWidth < 0) return;
    const float width = getContentSize().width;
    // Text 200 wide under a limit of 150 gets x scale 0.75; shorter text goes back to 1, undoing
    // an earlier narrowing.
    setScaleX(width > static_cast<float>(maxWidth) ? static_cast<float>(maxWidth) / width : 1.0f);
}

void OVLabel::setFitWidth(float width) {
    // Switches the maximum width off, so that only the fit width decides the scale.
    maxWidth = -1;
    fitWidth = width;
    applyFitWidth();
}

void OVLabel::applyFitWidth() {
    if (fitWidth < 0) return;
    const float width = getContentSize().width;
    const float share = width > fitWidth ? fitWidth / width : 1.0f;
    setScaleX(share);
    // Text 200 wide in 180 has share 0.9 and keeps its full height. In 100 the share is 0.5, so y
    // becomes 0.5 / 0.85, about 0.59, and the letters stay at 0.85 of their normal proportion.
    setScaleY(share < MIN_NARROWING ? share / MIN_NARROWING : 1.0f);
}

void OVLabel::removeOrphans() {
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    const float dimH = getDimensions().height;
    if (h < 4 || w < 4) return;
    setDimensions(w - 1, dimH);
    // If one unit less already changes the height, there is nothing to gain; the box gets 4 units
    // of slack instead.
    if (getContentSize().height != h) {
        setDimensions(w + 4, dimH);
        return;
    }
    // Binary search for the narrowest box that keeps the height.
    int d = static_cast<int>(w) / 2;
    // For w = 100 and text needing 70, the widths tried are 50, 75, 63, 69 and 72; b ends at 71
    // and the box at 72.
    int b = static_cast<int>(w) - d;
    while (d > 1) {
        d /= 2;
        setDimensions(static_cast<float>(b), dimH);
        if (getContentSize().height == h)
            b -= d;
        else
            b += d;
    }
    setDimensions(static_cast<float>(b + 1), dimH);
}
