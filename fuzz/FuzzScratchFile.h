// Scratch files for the fuzz targets that read what the game reads from its writable directory: one
// private folder per process (in memory where /dev/shm exists, so the fsyncs of the real code are cheap),
// stdout silenced so the client's diagnostic lines do not slow the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

struct FuzzScratchFolder {
    std::string path;

    FuzzScratchFolder() {
        std::string pattern =
            ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/fuzz_scratch_XXXXXX" : "/tmp/fuzz_scratch_XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        std::freopen("/dev/null", "w", stdout);
        path = pattern + "/";
    }
    ~FuzzScratchFolder() { std::filesystem::remove_all(path); }
};

inline const std::string& fuzzScratchDirectory() {
    static const FuzzScratchFolder folder;
    return folder.path;
}

// Writes the input as `name` in the scratch folder and returns its path.
inline std::string writeFuzzFile(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzScratchDirectory() + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
    return path;
}
