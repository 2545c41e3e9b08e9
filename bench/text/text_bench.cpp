// How much a label costs: relayout on setString, several setters before the
// next measurement against one, rasterising glyphs with and without an
// outline, and submitting a drawn label's quads.
// Usage: bench_text [google-benchmark flags]
#include "engine/render/NullRenderer.h"
#include "engine/text/FontFace.h"
#include "engine/text/Label.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Builds a repeatable text by cycling through the vocabulary. Each word is followed by a space, or
// by a line break after every 13th word: 8 words give no break, 80 words give 6. Zero words give
// an empty string.
std::string paragraph(int words) {
    const char* const vocabulary[] = {"Player", "Banker", "Tie", "draws", "stands", "natural", "eight", "nine"};
    std::string text;
    for (int i = 0; i < words; ++i)
        text += std::string(vocabulary[i % 8]) + (i % 13 == 12 ? "\n" : " ");
    return text;
}

// Times one text change plus the size query that follows it. The argument is the word count, and
// the two texts differ by one word.
void labelSetString(benchmark::State& state) {
    engine::Label* label = engine::Label::create("", kFont, 24, engine::Size(300, 0));
    label->retain();
    const std::string texts[2] = {paragraph(static_cast<int>(state.range(0))),
                                  paragraph(static_cast<int>(state.range(0)) + 1)};
    int flip = 0;
    for (auto _ : state) {
        // The flip runs 1, 0, 1, ..., so no call passes the text the label already holds and each
        // iteration brings a real change.
        label->setString(texts[flip ^= 1]);
        // Asking for the size inside the loop puts any layout work put off by the setter into the
        // measured time.
        benchmark::DoNotOptimize(label->getContentSize());
    }
    // Reports throughput in bytes of text, taking the shorter text's length for every iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts[0].size()));
    label->release();
}
BENCHMARK(labelSetString)->Arg(8)->Arg(80);

// A screen updating a label: new text, alignment and outline, then one
// measurement (as layout code or the next draw asks for the size).
void labelThreeSettersThenMeasure(benchmark::State& state) {
    engine::Label* label = engine::Label::create("", kFont, 24, engine::Size(300, 0));
    label->retain();
    const std::string texts[2] = {paragraph(8), paragraph(9)};
    int flip = 0;
    for (auto _ : state) {
        label->setString(texts[flip ^= 1]);
        // Alignment and outline width follow the same flip as the text, so all three settings
        // change in each iteration.
        label->setAlignment(flip ? engine::TextHAlign::Center : engine::TextHAlign::Left, engine::TextVAlign::Top);
        label->enableOutline(engine::Color4B(0, 0, 0, 255), flip ? 2.f : 1.f);
        benchmark::DoNotOptimize(label->getContentSize());
    }
    label->release();
}
BENCHMARK(labelThreeSettersThenMeasure);

// Times rasterising single glyphs at size 48, with the argument as the stroke passed to the face.
// Face and bitmap are created once, outside the measured loop.
void rasteriseGlyph(benchmark::State& state) {
    auto face = engine::FontFace::open(kFont, 48);
    const auto stroke = static_cast<float>(state.range(0));
    engine::GlyphBitmap bitmap;
    char32_t c = U'A';
    for (auto _ : state) {
        face->rasterise(c, stroke, bitmap);
        benchmark::DoNotOptimize(bitmap.coverage.data());
        // Walks the 58 code points from A to z, including the six punctuation marks between Z and
        // a, then starts again, so the result averages over many shapes.
        c = c == U'z' ? U'A' : c + 1;
    }
}
BENCHMARK(rasteriseGlyph)->Arg(0)->Arg(3);

// Times visiting an unchanging label that has both outline and shadow. Text and effects are set
// before the loop, and the null renderer takes the place of a real one.
void drawLabel(benchmark::State& state) {
    engine::Label* label = engine::Label::create(paragraph(20), kFont, 24, engine::Size(400, 0));
    label->retain();
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    label->enableShadow(engine::Color4B(0, 0, 0, 128), engine::Vec2(2, -2), 1);
    engine::NullRenderer renderer;
    engine::FrameInfo frame;
    for (auto _ : state) {
        renderer.beginFrame(frame);
        label->visit(renderer, engine::AffineTransform::identity());
        renderer.endFrame();
        benchmark::DoNotOptimize(renderer.quads());
    }
    // Read after the loop, so the counters report what the renderer holds after the last frame.
    state.counters["quads"] = static_cast<double>(renderer.quads());
    state.counters["drawCalls"] = static_cast<double>(renderer.drawCalls());
    label->release();
}
BENCHMARK(drawLabel);

}  // namespace
