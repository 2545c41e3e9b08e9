/*
 * Draws a string as textured glyph quads, prepared in two lazy stages. Setters store their values
 * and mark work as stale; layout then places glyphs in points, using an atlas opened at the
 * nominal font size, and draw builds quads from an atlas rasterised for the current content scale.
 * A change of scale therefore rebuilds the quads but leaves the measured size alone. m_layoutStale
 * guards the first stage; setting m_quadsScale to 0 forces the second.
 */
#include "engine/text/Label.h"

#include "engine/base/PictureChanges.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/render/Quad.h"
#include "engine/text/AtlasTexture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Atlas pixels to points for a font of `fontSize` points rasterised into `atlas`.
float pointsPerPixel(int fontSize, const GlyphAtlas& atlas) {
    // A 24-point font rasterised at 48 pixels gives 0.5 points per pixel.
    return static_cast<float>(fontSize) / static_cast<float>(atlas.pixelSize());
}

// Layout metrics in points from a face opened at the nominal size.
class FaceMetrics : public TextMetrics {
public:
    FaceMetrics(FontFace& face, float scale) : m_face(face), m_scale(scale) {}
    float advance(char32_t c) override { return m_face.advance(c) * m_scale; }
    float kerning(char32_t l, char32_t r) override { return m_face.kerning(l, r) * m_scale; }
    float ascender() const override { return m_face.ascender() * m_scale; }
    float lineHeight() const override { return m_face.lineHeight() * m_scale; }

private:
    FontFace& m_face;
    float m_scale;
};

// Control characters have no glyph (a font would draw its '?' for them): localised texts keep
// carriage returns, so they are dropped here; a tab counts as a blank.
std::u32string displayable(const std::u32string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Newlines are kept as line breaks for the layout. For example, "a\r\n\tb" becomes "a", a
        // newline, a blank and "b".
        if (c == U'\t')
            out.push_back(U' ');
        else if (c == U'\n' || !(c < 0x20 || (c >= 0x7F && c < 0xA0)))
            out.push_back(c);
    }
    return out;
}

Color4B modulate(const Color4B& color, const Color3B& tint, std::uint8_t opacity) {
    // Whole-number scaling where 255 changes nothing: a channel of 200 tinted by 128 gives 25600 /
    // 255 = 100.
    return Color4B(static_cast<std::uint8_t>(color.r * tint.r / 255), static_cast<std::uint8_t>(color.g * tint.g / 255),
                   static_cast<std::uint8_t>(color.b * tint.b / 255),
                   static_cast<std::uint8_t>(color.a * opacity / 255));
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontFile, int fontSize, const Size& dimensions,
                     TextHAlign hAlign, TextVAlign vAlign) {
    return createAutoreleased<Label>(text, fontFile, fontSize, dimensions, hAlign, vAlign);
}

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool Label::init(const std::string& text, const std::string& fontFile, int fontSize, const Size& dimensions,
                 TextHAlign hAlign, TextVAlign vAlign) {
    if (!Node::init() || fontSize <= 0) return false;
    m_fontPath = FileUtils::getInstance().fullPathForFilename(fontFile);
    if (m_fontPath.empty()) return false;
    // Opened at one pixel per point and without an outline, so measuring does not depend on the
    // window scale.
    m_metricsAtlas = GlyphAtlas::shared(m_fontPath, fontSize, 0);
    if (!m_metricsAtlas) return false;
    m_fontSize = fontSize;
    m_text = text;
    m_dimensions = dimensions;
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs no layout and reports no picture change.
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void Label::setDimensions(float width, float height) {
    m_dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = std::max(0.0f, width);
    relayout();
}

void Label::setAlignment(TextHAlign hAlign, TextVAlign vAlign) {
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    relayout();
}

void Label::setAdditionalKerning(float kerning) {
    m_additionalKerning = kerning;
    relayout();
}

void Label::enableOutline(const Color4B& color, float width) {
    m_outlineColor = color;
    // Any width that is not positive is stored as -1, meaning no outline. The outline width is
    // part of the layout's padding, so the text must be laid out again.
    m_outlineWidth = width > 0 ? width : -1;
    relayout();
}

void Label::enableShadow(const Color4B& color, const Vec2& offset, int blur) {
    m_shadowEnabled = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlur = std::max(0, blur);
    // A shadow does not affect the layout or the content size, so only the quads are dropped.
    m_quadsScale = 0;
    PictureChanges::note();
}

float Label::getLineHeight() const {
    if (!m_metricsAtlas) return 0;
    return m_metricsAtlas->face().lineHeight() * pointsPerPixel(m_fontSize, *m_metricsAtlas);
}

void Label::relayout() {
    // Nothing is computed here, so several setters in a row cost a single layout when the size is
    // next asked for or the label is drawn.
    m_layoutStale = true;
    m_quadsScale = 0;
    PictureChanges::note();
}

const Size& Label::getContentSize() const {
    // Lays out first, so the size is right even straight after a setter.
    layout();
    return Node::getContentSize();
}

const TextLayoutResult& Label::layout() const {
    if (!m_layoutStale || !m_metricsAtlas) return m_layout;
    // Cleared before the work starts, so a nested call made while the content size is being set
    // returns the new layout instead of starting over.
    m_layoutStale = false;
    FaceMetrics metrics(m_metricsAtlas->face(), pointsPerPixel(m_fontSize, *m_metricsAtlas));
    TextLayoutOptions options;
    options.boxWidth = m_dimensions.width;
    options.boxHeight = m_dimensions.height;
    options.maxLineWidth = m_maxLineWidth;
    options.additionalKerning = m_additionalKerning;
    // Turns the -1 of a label without outline into no padding.
    options.padding = std::max(m_outlineWidth, 0.0f);
    options.hAlign = m_hAlign;
    options.vAlign = m_vAlign;
    m_layout = layoutText(displayable(decodeUtf8(m_text)), metrics, options);
    // The size is the layout's, so working it out is not a change the caller could see.
    const_cast<Label*>(this)->Node::setContentSize(Size(m_layout.width, m_layout.height));
    return m_layout;
}

// Reads m_layout as it stands, so layout() must have run before; draw sees to that.
void Label::addGlyphQuads(GlyphAtlas& atlas, float ppp, Layer layer, const Vec2& offset, int blur) {
    const GlyphVariant variant = layer == Layer::Fill ? GlyphVariant::Fill : GlyphVariant::Outline;
    for (const PlacedGlyph& placed : m_layout.glyphs) {
        const AtlasGlyph* glyph = atlas.glyph(placed.codePoint, variant, blur);
        // Blanks have no pixels, and a glyph that could not be placed is left out while the rest
        // of the text still draws.
        if (!glyph || glyph->width == 0) continue;
        // Snap the pen to the pixel grid so glyphs keep their rasterised sharpness.
        const float penX = std::round((placed.x + offset.x) / ppp) * ppp;
        // At 0.5 points per pixel, a baseline of 3.3 is 6.6 pixels, which rounds to 7 and comes
        // back as 3.5 points.
        const float baseline = std::round((placed.baseline + offset.y) / ppp) * ppp;
        // The rect starts at the glyph's lower edge, with y up. A glyph with top 10 and height 12
        // reaches 2 pixels below the baseline.
        const Rect rect(penX + static_cast<float>(glyph->left) * ppp,
                        baseline + static_cast<float>(glyph->top - glyph->height) * ppp,
                        static_cast<float>(glyph->width) * ppp, static_cast<float>(glyph->height) * ppp);
        // Atlas positions stay in pixels, because the atlas may still grow and change what
        // fraction of it they are.
        m_quads.push_back({rect, glyph->x, glyph->y, glyph->width, glyph->height, layer});
    }
}

void Label::rebuildQuads(float pixelScale) {
    m_quads.clear();
    m_quadsScale = pixelScale;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_fontSize) * pixelScale)));
    // An enabled outline keeps at least one pixel, so a width of 0.3 at scale 1 does not round
    // away to nothing.
    const int outlinePixels =
        m_outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(m_outlineWidth * pixelScale))) : 0;
    m_drawAtlas = GlyphAtlas::shared(m_fontPath, pixelSize, outlinePixels);
    // The scale is already recorded at this point, so draw also tests m_drawAtlas in order to try
    // again next time.
    if (!m_drawAtlas) return;
    // Uses the atlas's real, rounded size: 15 points at scale 1.5 are rasterised at 23 pixels, not
    // 22.5, so the factor is 15 / 23 and glyphs keep their intended size.
    const float ppp = pointsPerPixel(m_fontSize, *m_drawAtlas);
    // Quads are drawn in the order added. Each layer is finished for the whole text before the
    // next, so a letter's outline cannot cover its neighbour's fill.
    if (m_shadowEnabled) {
        const int blurPixels = static_cast<int>(std::lround(static_cast<float>(m_shadowBlur) * pixelScale));
        addGlyphQuads(*m_drawAtlas, ppp, Layer::Shadow, m_shadowOffset, blurPixels);
    }
    if (outlinePixels > 0) addGlyphQuads(*m_drawAtlas, ppp, Layer::Outline, Vec2(), 0);
    addGlyphQuads(*m_drawAtlas, ppp, Layer::Fill, Vec2(), 0);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (layout().glyphs.empty()) return;
    const float pixelScale = Stage::getInstance().getContentScaleFactor();
    if (m_quadsScale != pixelScale || !m_drawAtlas) rebuildQuads(pixelScale);
    if (!m_drawAtlas || m_quads.empty()) return;
    // Fetched after the quads are built, since that may add glyphs or grow the atlas, and on each
    // draw, since other labels can share the atlas.
    Texture2D* texture = textureForAtlas(*m_drawAtlas);
    if (!texture) return;

    const Color3B& tint = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();
    // Indexed by Layer, so the order must match its values. Tint and opacity are applied here, so
    // changing them needs no new quads.
    const Color4B colors[] = {modulate(m_shadowColor, tint, opacity), modulate(m_outlineColor, tint, opacity),
                              modulate(m_textColor, tint, opacity)};
    // Taken from the current height on each draw: row 64 is at 0.5 in an atlas 128 high, but at
    // 0.25 once it has grown to 256.
    const float invW = 1.0f / static_cast<float>(m_drawAtlas->width());
    const float invH = 1.0f / static_cast<float>(m_drawAtlas->height());
    for (const Quad& q : m_quads) {
        const Color4B color = colors[static_cast<int>(q.layer)];
        if (color.a == 0) continue;
        // Atlas rows count downwards while points count upwards, so the glyph's lower edge, atlasY
        // + atlasH, comes before its upper one.
        const QuadTexCoords uv{static_cast<float>(q.atlasX) * invW, static_cast<float>(q.atlasY + q.atlasH) * invH,
                               static_cast<float>(q.atlasX + q.atlasW) * invW, static_cast<float>(q.atlasY) * invH};
        Vertex quad[4];
        makeQuad(nodeToWorld, q.rect, color, quad, uv);
        renderer.drawQuad(texture, nullptr, BlendFunc::ALPHA, quad);
    }
}

}  // namespace engine
