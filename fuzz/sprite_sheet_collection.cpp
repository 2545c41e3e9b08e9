// Reads arbitrary bytes as a sprite sheet collection file and loads every
// sheet it names (names that reach no file load nothing).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "toolkit/FileReader.h"
#include "toolkit/SpriteSheetCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FileReader reader;
    if (reader.openData("fuzz.def", std::string(reinterpret_cast<const char*>(data), size)))
        SpriteSheetCollection::readFrom(reader, true);
    // The frame loop would drain this after every frame.
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}
