// Crowd sounds: applause as many random hand claps over a soft wash, and a sighing
// "aww" as a few voices of a falling pitch through the formants of an open vowel.
#include "Recipes.h"

#include <algorithm>
#include <cmath>

namespace artgen::sound {
namespace {

constexpr double kApplauseSeconds = 2.6;

// Crowd intensity over time: swells in a quarter second, holds, then dies away.
double applauseEnvelope(double t) {
    const double rise = std::min(1.0, t / 0.25);
    const double fall = t < 1.5 ? 1.0 : std::exp(-(t - 1.5) / 0.35);
    return rise * fall;
}

Samples voice(Noise& noise, double startHz, double seconds) {
    Tone source;  // a buzzy, saw-like voice source
    source.startHz = startHz;
    source.endHz = startHz * 0.7;
    source.seconds = seconds;
    source.attack = 0.14;
    source.decay = seconds * 0.55;
    source.vibratoHz = noise.uniform(4.5, 6.0);
    source.vibratoDepth = 0.012;
    source.partials.clear();
    for (int k = 1; k <= 30; ++k) {
        source.partials.push_back(1.0f / static_cast<float>(k));
    }
    const Samples raw = tone(source);
    Samples out;
    const double formants[][3] = {{600.0, 5.0, 1.0}, {900.0, 7.0, 0.6}, {2450.0, 10.0, 0.2}};
    for (const auto& formant : formants) {
        Samples band = raw;
        bandPass(band, formant[0], formant[0] * 0.93, formant[1]);
        mixInto(out, band, 0.0, static_cast<float>(formant[2]));
    }
    fadeEdges(out, 0.0, 0.25);  // the sigh trails off rather than stopping
    return out;
}

}  // namespace

Samples applause(int variant) {
    Noise noise(0xA9A7u + static_cast<std::uint32_t>(variant));
    Samples out;
    Samples wash = noiseBurst(noise, kApplauseSeconds, 0.0, 1.0e9);
    lowPass(wash, 3000.0);
    highPass(wash, 400.0);
    for (std::size_t i = 0; i < wash.size(); ++i) {
        wash[i] *= static_cast<float>(0.12 * applauseEnvelope(static_cast<double>(i) / kSampleRate));
    }
    mixInto(out, wash, 0.0);
    // Claps arrive as a Poisson stream at the peak rate, thinned by the envelope.
    const double peakRate = 40.0 + 8.0 * variant;
    for (double t = 0.0; t < kApplauseSeconds - 0.05;) {
        t += -std::log(1.0 - noise.uniform(0.0, 1.0)) / peakRate;
        const double level = applauseEnvelope(t);
        if (noise.uniform(0.0, 1.0) >= level) {
            continue;
        }
        Samples clap = noiseBurst(noise, 0.035, 0.0008, noise.uniform(0.004, 0.008));
        const double centre = noise.uniform(900.0, 2300.0);
        bandPass(clap, centre, centre, 1.2);
        mixInto(out, clap, t, static_cast<float>(noise.uniform(0.3, 1.0) * level));
    }
    return out;
}

Samples aww(int variant) {
    Noise noise(0xA33u + static_cast<std::uint32_t>(variant));
    const double seconds = 1.1;
    const double pitch = 1.0 + 0.08 * (variant - 1);
    Samples out;
    for (int i = 0; i < 5; ++i) {
        mixInto(out, voice(noise, noise.uniform(210.0, 300.0) * pitch, seconds), noise.uniform(0.0, 0.08),
                static_cast<float>(noise.uniform(0.6, 1.0)));
    }
    Samples breath = noiseBurst(noise, seconds, 0.15, 0.5);
    lowPass(breath, 1500.0);
    fadeEdges(breath, 0.0, 0.25);
    mixInto(out, breath, 0.0, 0.05f);
    return out;
}

}  // namespace artgen::sound
