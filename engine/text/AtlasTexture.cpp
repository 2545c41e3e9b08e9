#include "engine/text/AtlasTexture.h"

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/text/GlyphAtlas.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {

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
        const std::size_t bytes = static_cast<std::size_t>(atlas.width()) * static_cast<std::size_t>(atlas.height());
        texture.reset(Texture2D::createWithSource(
            atlas.width(), atlas.height(),
            [&atlas, bytes](std::vector<std::uint8_t>& coverage) {
                // The rows this texture was made for (the atlas may have grown since).
                const std::vector<std::uint8_t>& all = atlas.coverage();
                if (all.size() < bytes)
                    coverage.assign(bytes, 0);
                else
                    coverage.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(bytes));
                return true;
            },
            PixelFormat::Alpha8));
    } else if (dirty) {
        const std::size_t firstByte = static_cast<std::size_t>(first) * static_cast<std::size_t>(atlas.width());
        texture->updatePixels(0, first, atlas.width(), count, atlas.coverage().data() + firstByte);
    }
    return texture.get();
}

}  // namespace engine
