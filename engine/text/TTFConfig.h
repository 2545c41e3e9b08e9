// How a TrueType label is set up in one value: the font file, its size in points and an outline
// width (0 = none). Glyphs are always rasterised on demand; there is no distance-field mode.
#pragma once

#include "engine/base/Color.h"

#include <string>

namespace engine {

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.f;
    int outlineSize = 0;
    Color4B outlineColor = Color4B(0, 0, 0, 255);
};

}  // namespace engine
