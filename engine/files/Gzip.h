// Gzip and zlib stream decompression for definition files. Input is checked: truncated or corrupt
// data fails, and the output is capped so a hostile file cannot exhaust memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

constexpr std::size_t GZIP_MAX_OUTPUT = 64u * 1024u * 1024u;

// True when the data starts with the gzip magic bytes.
bool isGzipData(const std::uint8_t* data, std::size_t size);
// Inflates a gzip or zlib stream; false on corrupt or truncated input or output above `maxOutput`.
bool gunzipData(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out,
                std::size_t maxOutput = GZIP_MAX_OUTPUT);

}  // namespace engine
