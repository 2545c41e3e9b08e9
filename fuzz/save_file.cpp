// Feeds arbitrary bytes to the save file's line reader, in its full and its reduced form.
#include "shell/GWUserData.h"
#include "shell/SaveFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (SaveFileFormat::Keys keys : {SaveFileFormat::Keys::All, SaveFileFormat::Keys::Watch}) {
        GWUserData record;
        SaveFileFormat::applySaveText(text, record, nullptr, keys);
    }
    return 0;
}
