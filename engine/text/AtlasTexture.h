// The GPU copy of a glyph atlas: one one-channel (Alpha8) texture per atlas,
// refreshed from the atlas's changed rows before a label draws. The default
// program draws it as white with the coverage as alpha, in the same batch as
// RGBA pictures. Creating or updating it needs no GL context; the upload
// happens when drawn, straight from the atlas's coverage, which is also what a
// new context gets, so no copy stays in main memory.
#pragma once

namespace engine {

class GlyphAtlas;
class Texture2D;

// The texture showing the atlas's current pixels; null only when it cannot be made.
Texture2D* textureForAtlas(GlyphAtlas& atlas);

}  // namespace engine
