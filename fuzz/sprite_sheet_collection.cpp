// Reads arbitrary bytes as a sprite sheet collection file and loads every
// sheet it names (names that reach no file load nothing).
#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/FileReader.h"
#include "toolkit/SpriteSheetCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FileReader reader;
    if (!reader.openData("fuzz.def", std::string(reinterpret_cast<const char*>(data), size))) return 0;
    SpriteSheetCollection::readFrom(reader, true);
    return 0;
}
