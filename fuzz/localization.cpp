// Feeds arbitrary bytes to the localisation file parser.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/LocalizedString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::map<std::string, std::string> table;
    Localization::parseInto(std::string(reinterpret_cast<const char*>(data), size), table);
    return 0;
}
