/*
 * Builds the complete file image in one byte vector, a 44-byte header followed by the samples,
 * then hands it to writeBinaryFile in a single call and returns that result.
 */
#include "WavFile.h"

#include "core/BinaryFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace artgen::sound {
namespace {

// Shifts put the lowest byte first whatever the host's byte order: 0x0102 in 2 bytes becomes 02
// 01. Keep bytes at 4 or less, since shifting a 32-bit value by 32 is undefined.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xffu));
    }
}

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

bool writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bitsPerSample = 16;
    constexpr std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    // Counts what follows this field: the 44 header bytes less the 8 of tag and size, plus the
    // data.
    putLe(bytes, 36 + dataBytes, 4);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    putLe(bytes, 16, 4);  // size of the PCM format block
    putLe(bytes, 1, 2);   // format tag: integer PCM
    putLe(bytes, channels, 2);
    putLe(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    putLe(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    putLe(bytes, blockAlign, 2);
    putLe(bytes, bitsPerSample, 2);
    putTag(bytes, "data");
    putLe(bytes, dataBytes, 4);
    for (float sample : samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767, not 32768, keeps +1.0 inside int16 range; -1.0 becomes -32767.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        putLe(bytes, static_cast<std::uint16_t>(value), 2);
    }

    return writeBinaryFile(file, bytes);
}

}  // namespace artgen::sound
