#include "engine/text/AtlasTexture.h"

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

namespace {

// Coverage rows [first, first + count) as white RGBA with the coverage in alpha.
std::vector<std::uint8_t> whiteWithAlpha(const GlyphAtlas& atlas, int first, int count) {
    const std::size_t begin = static_cast<std::size_t>(first) * static_cast<std::size_t>(atlas.width());
    const std::size_t pixels = static_cast<std::size_t>(count) * static_cast<std::size_t>(atlas.width());
    std::vector<std::uint8_t> rgba(pixels * 4, 255);
    for (std::size_t i = 0; i < pixels; ++i)
        rgba[i * 4 + 3] = atlas.coverage()[begin + i];
    return rgba;
}

}  // namespace

Texture2D* textureForAtlas(GlyphAtlas& atlas) {
    // Lives as long as the atlases (process-wide).
    static auto* textures = new std::map<const GlyphAtlas*, RefPtr<Texture2D>>();
    RefPtr<Texture2D>& texture = (*textures)[&atlas];
    int first = 0;
    int count = 0;
    const bool dirty = atlas.takeDirtyRows(first, count);
    if (!texture || texture->getPixelsWide() != atlas.width() || texture->getPixelsHigh() != atlas.height()) {
        // Quads of this frame may still name the old texture: it lives until the frame's pool drains.
        if (texture) {
            texture->retain();
            texture->autorelease();
        }
        // Expanded from the coverage at each upload (also after a lost context), so no copy stays.
        texture.reset(
            Texture2D::createWithSource(atlas.width(), atlas.height(), [&atlas](std::vector<std::uint8_t>& rgba) {
                rgba = whiteWithAlpha(atlas, 0, atlas.height());
                return true;
            }));
    } else if (dirty) {
        const std::vector<std::uint8_t> rgba = whiteWithAlpha(atlas, first, count);
        texture->updatePixels(0, first, atlas.width(), count, rgba.data());
    }
    return texture.get();
}

}  // namespace engine
