// Pictures the gallery draws, generated in code at start-up (no art files).
#pragma once

#include "engine/render/Texture2D.h"

namespace gallery {

// 96x96: a blue-to-red gradient with a yellow square in the top-left corner,
// so rotation and flips are plain to see.
engine::Texture2D* badgeTexture();
// 64x64 grey checkerboard of 16-pixel squares; tiles seamlessly.
engine::Texture2D* checkerTexture();
// 32x32 white disc with a soft edge, for tinting.
engine::Texture2D* discTexture();

}  // namespace gallery
