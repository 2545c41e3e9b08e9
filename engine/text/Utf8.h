// UTF-8 decoding for text layout. Malformed bytes become U+FFFD, one per bad
// sequence, so a broken string still lays out; no encoding back to UTF-8 here.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes `text` into code points; overlong forms, surrogates and values above
// U+10FFFF are replaced rather than passed through.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
