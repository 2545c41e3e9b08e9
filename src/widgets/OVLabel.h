// The game's text label: the engine's TrueType label with an optional maximum width. Text wider than
// the limit is narrowed (x scale only) rather than shrunk; the y scale is never touched. A fit width
// instead keeps the text inside a box whose shape it must not distort much (a button's face).
#pragma once

#include "engine/text/Label.h"
#include "engine/text/TTFConfig.h"

#include <string>

class OVLabel : public engine::Label {
public:
    // Null when the font file does not exist or the label cannot initialise. Dimensions 0 x 0 size the
    // label to its text.
    static OVLabel* createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                  const engine::Size& dimensions = engine::Size(),
                                  engine::TextHAlign hAlign = engine::TextHAlign::Left,
                                  engine::TextVAlign vAlign = engine::TextVAlign::Top);
    // The desktop and phone builds carry their fonts as files, so a system font name is looked up
    // among the assets as given and then with ".ttf" appended.
    static OVLabel* createWithSystemFont(const std::string& text, const std::string& fontName, float size,
                                         const engine::Size& dimensions = engine::Size(),
                                         engine::TextHAlign hAlign = engine::TextHAlign::Left,
                                         engine::TextVAlign vAlign = engine::TextVAlign::Top);
    // Sets the maximum line width (0 = none) instead of dimensions.
    static OVLabel* createWithTTF(const engine::TTFConfig& config, const std::string& text,
                                  engine::TextHAlign hAlign = engine::TextHAlign::Left, int maxLineWidth = 0);

    using engine::Label::init;
    bool init(const std::string& text, const std::string& fontFile, float size, const engine::Size& dimensions,
              engine::TextHAlign hAlign, engine::TextVAlign vAlign);

    void setString(const std::string& text) override;
    // Stores the width truncated to an integer (negative = no limit), then applies it.
    void setMaxWidth(float width);
    int getMaxWidth() const { return maxWidth; }
    // Keeps the text within `width` (negative = no limit) after every setString: a wider text is
    // narrowed down to MIN_NARROWING of its width, and beyond that scaled down evenly, so its letters
    // keep their shape. Takes the place of a maximum width.
    static constexpr float MIN_NARROWING = 0.85f;
    void setFitWidth(float width);
    float getFitWidth() const { return fitWidth; }

    float getOutlineSize() const { return engine::Label::getOutlineSize(); }
    engine::Color4B getEffectColour() const { return getEffectColor(); }

    // Narrows the label's box until just before its last line would gain a line, so the last line is
    // not left with a lone word.
    void removeOrphans();

private:
    void applyMaxWidth();
    void applyFitWidth();

    int maxWidth = -1;
    float fitWidth = -1;
};
