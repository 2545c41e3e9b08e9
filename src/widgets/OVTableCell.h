// One cell of the grid table: a colour layer centred on the cell's position with a text label kept
// at its centre. The table sizes and places its cells; the cell only keeps its label centred.
#pragma once

#include "widgets/FontStyle.h"
#include "widgets/OVBackgroundNode.h"

#include <string>

class OVLabel;

class OVTableCell : public OVBackgroundNode {
public:
    static const engine::Color4B DEFAULT_TEXT_COLOUR;
    static const engine::Color4B DEFAULT_BACKGROUND_COLOUR;
    static constexpr eFontStyle DEFAULT_FONT_STYLE = FONT_STYLE_REGULAR;
    static constexpr float DEFAULT_FONT_SIZE = 30.0f;
    static const char* const DEFAULT_FONT_FILE_NAMES[3];

    static OVTableCell* create(const std::string& text, const engine::Color4B& textColour,
                               const engine::Color4B& backgroundColour, eFontStyle fontStyle, float fontSize);
    using engine::Node::init;
    virtual bool init(const std::string& text, const engine::Color4B& textColour,
                      const engine::Color4B& backgroundColour, eFontStyle fontStyle, float fontSize);

    const std::string& getText() const;
    OVLabel* getLabel() const { return label; }
    float getFontSize() const { return fontSize; }
    eFontStyle getFontStyle() const { return fontStyle; }
    engine::Color4B getTextColour() const;

    void setText(char character);
    void setText(const char* text);
    void setText(const std::string& text);

    void setTextColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void setTextColour(const engine::Color3B& colour, std::uint8_t a);
    void setTextColour(const engine::Color4B& colour);

    void updateLayout() override;

private:
    OVLabel* label = nullptr;
    float fontSize = DEFAULT_FONT_SIZE;
    eFontStyle fontStyle = DEFAULT_FONT_STYLE;
};

// Font size of the table's texts: `size` times the game's font-size multiplier, cut to an
// integer and scaled to the window.
float tableFontSize(float size);
