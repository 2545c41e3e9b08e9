/*
 * Draws sprites with cairo and writes them beside two text files that refer to them by name. The
 * coin frames share one surface, and the loop that places each cell also adds its line to the
 * frame list, so picture and list agree; the sparkles get a surface and a PNG each. The steps run
 * in a fixed order and stop at the first failure, leaving earlier files on disk.
 */
#include "samples/ToolkitSamples.h"

#include "core/BinaryFile.h"
#include "core/PngFile.h"
#include "core/Render.h"
#include "draw/Chip.h"
#include "draw/Paint.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace draw;

constexpr int kFrameSize = 64;
constexpr int kCoinFrames = 8;
constexpr int kSheetColumns = 4;
constexpr int kSparkleFrames = 6;

bool writeText(const std::filesystem::path& file, const std::string& text) {
    return writeBinaryFile(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// The coin turning about its vertical axis: frame i is squeezed to |cos| of its angle.
void drawCoinFrame(cairo_t* cr, int frame) {
    // Eight frames span half a turn, because |cos| repeats after pi: a frame 8 would look like
    // frame 0, so the loop closes without a doubled picture.
    const double angle = frame * M_PI / kCoinFrames;
    // At frame 4 the angle is pi/2 and cos is practically zero; the floor of 0.08 keeps a thin
    // edge-on coin instead of nothing.
    const double squeeze = std::max(0.08, std::abs(std::cos(angle)));
    cairo_save(cr);
    cairo_translate(cr, kFrameSize / 2.0, kFrameSize / 2.0);
    cairo_scale(cr, squeeze, 1.0);
    drawCoin(cr, 0, 0, kFrameSize * 0.42);
    cairo_restore(cr);
}

// A four-pointed star that grows and fades through the run.
void drawSparkleFrame(cairo_t* cr, int frame) {
    // Sampling at mid-frame gives t from about 0.083 to 0.917, so sizes are symmetric: about 15.3
    // at frames 0 and 5, about 28.8 at frames 2 and 3.
    const double t = (frame + 0.5) / kSparkleFrames;
    const double size = kFrameSize * 0.46 * (0.35 + 0.65 * std::sin(t * M_PI));
    starPath(cr, kFrameSize / 2.0, kFrameSize / 2.0, size, size * 0.22);
    setRadial(cr, kFrameSize / 2.0, kFrameSize / 2.0, std::max(size, 1.0), palette::white,
              palette::goldLight.withAlpha(0.2));
    cairo_fill(cr);
}

Surface blankSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

bool writeCoinSheet(const std::filesystem::path& folder) {
    // Rounds up so a part-filled last row still gets space: 8 frames in 4 columns give (8 + 3) / 4
    // = 2 rows, and 9 would give 3.
    const int rows = (kCoinFrames + kSheetColumns - 1) / kSheetColumns;
    Surface sheet = blankSurface(kSheetColumns * kFrameSize, rows * kFrameSize);
    cairo_t* cr = cairo_create(sheet.get());
    std::string frames = "# coinSpin.png cut into " + std::to_string(kCoinFrames) + " frames\n";
    for (int i = 0; i < kCoinFrames; ++i) {
        const int x = (i % kSheetColumns) * kFrameSize;
        const int y = (i / kSheetColumns) * kFrameSize;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        drawCoinFrame(cr, i);
        cairo_restore(cr);
        // Names count from 1 while i counts from 0: i = 5 sits in column 1, row 1 and gives
        // "coinSpin6.png 64 64 64 64".
        frames += "coinSpin" + std::to_string(i + 1) + ".png " + std::to_string(x) + " " + std::to_string(y) + " " +
                  std::to_string(kFrameSize) + " " + std::to_string(kFrameSize) + "\n";
    }
    cairo_destroy(cr);
    return writePng(sheet.get(), folder / "coinSpin.png") && writeText(folder / "coinSpin.frames", frames);
}

bool writeSparkles(const std::filesystem::path& folder) {
    for (int i = 0; i < kSparkleFrames; ++i) {
        Surface frame = blankSurface(kFrameSize, kFrameSize);
        cairo_t* cr = cairo_create(frame.get());
        drawSparkleFrame(cr, i);
        cairo_destroy(cr);
        if (!writePng(frame.get(), folder / ("sparkle" + std::to_string(i + 1) + ".png"))) return false;
    }
    return true;
}

const char* const kSheetCollection =
    "Sprite Sheet Collection Definition File 2.0\n"
    "// The spinning coin, packed into one picture.\n"
    "Sprite Sheet Name: Coins\n"
    "Sprite Sheet Image File Name: coinSpin.png\n"
    "Sprite Sheet Definition File Name: coinSpin.frames\n";

// The counts 8 and 6 repeat kCoinFrames and kSparkleFrames by hand, and the sprite names follow
// the numbering used by the writers above, so a change there must be carried over here.
const char* const kAnimationCollection =
    "Animation Collection Definition File 2.0\n"
    "// Numbered frames from the Coins sheet.\n"
    "Animation Name: Coin Spin\n"
    "Sprite Name: coinSpin1\n"
    "Sprite Sheet Name: Coins\n"
    "Animation Type: Loop\n"
    "Animation Duration: 0.8\n"
    "Number of Frames: 8\n"
    "\n"
    "// Numbered frames loaded from single picture files.\n"
    "Animation Name: Sparkle\n"
    "Sprite Name: sparkle1\n"
    "Sprite Sheet Name: Sparkles\n"
    "Animation Type: Loop\n"
    "Animation Duration: 0.6\n"
    "Number of Frames: 6\n"
    "\n"
    "// Explicit frames: a half turn played once.\n"
    "Animation Name: Coin Flip\n"
    "Animation Type: Single\n"
    "Animation Duration: 0.4\n"
    "Number of Frames: 3\n"
    "Frame: 1\nSprite Name: coinSpin1\nSprite Sheet Name: Coins\n"
    "Frame: 2\nSprite Name: coinSpin3\nSprite Sheet Name: Coins\n"
    "Frame: 3\nSprite Name: coinSpin5\nSprite Sheet Name: Coins\n";

}  // namespace

bool writeToolkitSamples(const std::filesystem::path& assetRoot) {
    const std::filesystem::path folder = assetRoot / kToolkitSamplesFolder;
    return writeCoinSheet(folder) && writeSparkles(folder) &&
           writeText(folder / "SpriteSheets.def", kSheetCollection) &&
           writeText(folder / "Animations.def", kAnimationCollection);
}

}  // namespace artgen
