/*
 * Decodes in one forward pass: the lead byte sets the expected length, continuation bytes are
 * folded in, and the value is checked before it is stored.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Length of the sequence a lead byte announces, or 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 0) {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Keeps only the payload bits of the lead byte. For E2 82 AC the length is 3, the mask is
        // 0x0F and the value grows 0x2, 0x82, 0x20AC.
        char32_t value = lead & (0xFF >> (length + 1));
        int taken = 1;
        while (taken < length && i + taken < text.size() &&
               isContinuation(static_cast<unsigned char>(text[i + taken]))) {
            value = (value << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = taken == length;
        const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        out.push_back(complete && !overlong && !surrogate && value <= 0x10FFFF ? value : kReplacementCharacter);
        // Skips only the bytes accepted, so the one that broke a sequence is read again as a lead:
        // E2 82 41 gives U+FFFD, then 'A'. Since taken starts at 1, the loop always advances.
        i += taken;
    }
    return out;
}

}  // namespace engine
