// Reads arbitrary bytes (gzip inflated when they look like gzip) line by
// line through the definition file reader until its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/FileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FileReader reader;
    if (!reader.openData("fuzz.def", std::string(reinterpret_cast<const char*>(data), size))) return 0;
    while (!reader.endOfFile())
        reader.readLine();
    return 0;
}
