// A TrueType text node: UTF-8 text with line feeds, wrapping at blanks inside
// a width, alignment in a box, outline, shadow, extra kerning and a text colour
// that multiplies with the node's colour and opacity. Layout happens on every
// change, so the content size is exact at once with or without a GL context;
// glyph bitmaps are rasterised at the window's pixel scale only when drawn.
// It does not squeeze text to a width or shrink fonts: callers scale the node.
#pragma once

#include "engine/base/PictureChanges.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <string>
#include <vector>

namespace engine {

class GlyphAtlas;

class Label : public Node {
public:
    // Null when the font file cannot be found or opened. Dimensions 0 x 0 fit the text;
    // a width > 0 wraps inside it; a height > 0 aligns the block vertically.
    static Label* create(const std::string& text, const std::string& fontFile, int fontSize,
                         const Size& dimensions = Size(), TextHAlign hAlign = TextHAlign::Left,
                         TextVAlign vAlign = TextVAlign::Top);
    Label();
    using Node::init;
    bool init(const std::string& text, const std::string& fontFile, int fontSize, const Size& dimensions,
              TextHAlign hAlign, TextVAlign vAlign);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // The resolved font path and the size in points.
    const std::string& getFontFile() const { return m_fontPath; }
    int getFontSize() const { return m_fontSize; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return m_dimensions; }
    // Wrap width when no box width is set; the label then fits its widest line. 0 = no wrapping.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    void setAlignment(TextHAlign hAlign, TextVAlign vAlign);
    void setHorizontalAlignment(TextHAlign hAlign) { setAlignment(hAlign, m_vAlign); }
    void setVerticalAlignment(TextVAlign vAlign) { setAlignment(m_hAlign, vAlign); }
    TextHAlign getHorizontalAlignment() const { return m_hAlign; }
    TextVAlign getVerticalAlignment() const { return m_vAlign; }

    // Points added between neighbouring glyphs; negative pulls them together.
    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return m_additionalKerning; }

    void setTextColor(const Color4B& color) { PictureChanges::assign(m_textColor, color); }
    const Color4B& getTextColor() const { return m_textColor; }

    // An outline `width` points wide in `color` (fractions count: a window-relative width below one
    // point still draws a pixel); a width <= 0 (−1 by convention) removes it. The outline widens the
    // content by its width on every side.
    void enableOutline(const Color4B& color, float width);
    void disableOutline() { enableOutline(m_outlineColor, -1); }
    // −1 when there is no outline.
    float getOutlineSize() const { return m_outlineWidth > 0 ? m_outlineWidth : -1; }
    const Color4B& getEffectColor() const { return m_outlineColor; }

    // A copy of the text (and its outline) drawn behind it, moved by `offset` points and
    // softened by `blur` points. The content size does not change.
    void enableShadow(const Color4B& color, const Vec2& offset, int blur);
    void disableShadow() { PictureChanges::assign(m_shadowEnabled, false); }
    bool isShadowEnabled() const { return m_shadowEnabled; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    const Vec2& getShadowOffset() const { return m_shadowOffset; }
    int getShadowBlur() const { return m_shadowBlur; }

    int getLineCount() const { return layout().lineCount; }
    // Exact for the current text and settings: setters only mark the layout stale, and it is worked out
    // here (or when drawn), once however many setters ran before.
    const Size& getContentSize() const override;
    // Points between baselines.
    float getLineHeight() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    void refreshContentSize() const override { layout(); }

private:
    enum class Layer { Shadow, Outline, Fill };
    // One glyph image placed in the label: rectangle in points, source in atlas pixels.
    struct Quad {
        Rect rect;
        int atlasX, atlasY, atlasW, atlasH;
        Layer layer;
    };

    // Marks the layout stale.
    void relayout();
    const TextLayoutResult& layout() const;
    void rebuildQuads(float pixelScale);
    void addGlyphQuads(GlyphAtlas& atlas, float pointsPerPixel, Layer layer, const Vec2& offset, int blur);

    std::string m_text;
    std::string m_fontPath;
    int m_fontSize = 0;
    GlyphAtlas* m_metricsAtlas = nullptr;
    Size m_dimensions;
    float m_maxLineWidth = 0;
    TextHAlign m_hAlign = TextHAlign::Left;
    TextVAlign m_vAlign = TextVAlign::Top;
    float m_additionalKerning = 0;
    Color4B m_textColor = Color4B::WHITE;
    Color4B m_outlineColor = Color4B::BLACK;
    float m_outlineWidth = -1;
    bool m_shadowEnabled = false;
    Color4B m_shadowColor = Color4B::BLACK;
    Vec2 m_shadowOffset;
    int m_shadowBlur = 0;

    mutable TextLayoutResult m_layout;
    mutable bool m_layoutStale = false;
    // Drawing cache: rebuilt when the layout or the pixel scale changes.
    std::vector<Quad> m_quads;
    GlyphAtlas* m_drawAtlas = nullptr;
    float m_quadsScale = 0;
};

}  // namespace engine
