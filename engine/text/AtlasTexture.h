// The GPU copy of a glyph atlas: one RGBA texture (white, coverage in alpha)
// per atlas, refreshed from the atlas's changed rows before a label draws.
// Creating or updating it needs no GL context; the upload happens when drawn,
// expanded from the atlas's coverage, which is also what a new context gets.
#pragma once

namespace engine {

class GlyphAtlas;
class Texture2D;

// The texture showing the atlas's current pixels; null only when it cannot be made.
Texture2D* textureForAtlas(GlyphAtlas& atlas);

}  // namespace engine
