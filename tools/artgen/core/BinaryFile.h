// Writes a finished byte buffer to a file, creating its parent folders first. Encoding the
// bytes (PNG, WAV) is the caller's work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace artgen {

// Prints a line and returns false when a folder cannot be created or the write fails.
bool writeBinaryFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace artgen
