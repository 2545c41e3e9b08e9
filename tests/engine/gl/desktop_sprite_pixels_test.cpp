// The sprite probes once more, on a desktop GL context (ENGINE_GL=desktop in
// this suite's environment), under their own suite name so the two runs stay
// apart in ctest.
#define SpritePixels DesktopSpritePixels
#include "sprite_pixels_test.cpp"
