#include "core/BinaryFile.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace artgen {

bool writeBinaryFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    // A bare file name lives in the working directory: there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        std::fprintf(stderr, "artgen: cannot create %s: %s\n", file.parent_path().c_str(), error.message().c_str());
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace artgen
