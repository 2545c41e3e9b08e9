// Reads arbitrary bytes as an animation collection file. Two frames are in
// the frame cache so explicit-frame entries can complete.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/base/AutoreleasePool.h"
#include "toolkit/FileReader.h"
#include "toolkit/SpriteAnimationCollection.h"

namespace {

void cacheFrames() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::uint8_t pixels[4 * 4 * 4] = {};
    // Held for the whole run: the cache keeps the frames, the frames the texture.
    static engine::RefPtr<engine::Texture2D> texture(engine::Texture2D::createWithPixels(pixels, 4, 4));
    for (const char* name : {"a1.png", "a2.png"})
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture.get(), engine::Rect(0, 0, 4, 4)), name);
    engine::AutoreleasePool::getInstance().drain();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cacheFrames();
    FileReader reader;
    if (reader.openData("fuzz.def", std::string(reinterpret_cast<const char*>(data), size)))
        SpriteAnimationCollection::readFrom(reader);
    // The frame loop would drain this after every frame.
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}
