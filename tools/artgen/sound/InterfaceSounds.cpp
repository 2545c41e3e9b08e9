// Buttons, error buzzes and the wheel's tick: short tones with a touch of noise.
#include "Recipes.h"

namespace artgen::sound {
namespace {

// What differs between button sounds: the pitch path, the decay time constant in seconds and the
// harmonic amplitudes. Length, attack and noise tick are common and set in buttonClick.
struct Click {
    double startHz;
    double endHz;
    double decay;
    std::vector<float> partials;
};

Samples buttonClick(const Click& click, std::uint32_t seed) {
    Tone body;
    body.startHz = click.startHz;
    body.endHz = click.endHz;
    body.seconds = 0.06;
    body.attack = 0.0005;
    body.decay = click.decay;
    body.partials = click.partials;
    Samples out = tone(body);
    Noise noise(seed);
    // A 10 ms noise tick marks the contact; the high pass leaves the low end to the tone. The
    // fixed seed makes it identical on every run.
    Samples tick = noiseBurst(noise, 0.01, 0.0002, 0.0012);
    highPass(tick, 2000.0);
    mixInto(out, tick, 0.0, 0.3f);
    fadeEdges(out, 0.0, 0.015);
    return out;
}

// Odd harmonics falling off as 1/k: a square-like, reedy buzz.
Samples buzz(double startHz, double endHz, double seconds) {
    // The decay keeps its default of 1.0e9 s, so the level holds steady and the fades below shape
    // the end.
    Tone reed;
    reed.startHz = startHz;
    reed.endHz = endHz;
    reed.seconds = seconds;
    reed.attack = 0.006;
    reed.partials = {1.0f, 0.0f, 1.0f / 3, 0.0f, 1.0f / 5, 0.0f, 1.0f / 7, 0.0f, 1.0f / 9, 0.0f, 1.0f / 11};
    Samples out = tone(reed);
    lowPass(out, 3200.0);
    fadeEdges(out, 0.004, 0.025);
    return out;
}

}  // namespace

Samples buttonPress(int variant) {
    if (variant == 0) {
        return buttonClick({1800.0, 1350.0, 0.009, {1.0f, 0.3f}}, 0xB0u);
    }
    return buttonClick({720.0, 600.0, 0.016, {1.0f, 0.5f, 0.25f}}, 0xB1u);  // a woodier knock
}

Samples buttonRelease(int variant) {
    if (variant == 0) {
        // The pitch rises on release, where buttonPress lets it fall.
        return buttonClick({2200.0, 2500.0, 0.006, {1.0f, 0.2f}}, 0xB2u);
    }
    return buttonClick({900.0, 1020.0, 0.011, {1.0f, 0.4f, 0.15f}}, 0xB3u);
}

Samples errorBuzz(int variant) {
    Samples out;
    if (variant == 0) {
        mixInto(out, buzz(180.0, 175.0, 0.11), 0.0);
        // The first buzz ends at 0.11 s and this one starts at 0.16 s, leaving 0.05 s of silence
        // and 0.27 s in all.
        mixInto(out, buzz(180.0, 170.0, 0.11), 0.16);
    } else {
        mixInto(out, buzz(230.0, 150.0, 0.36), 0.0);
    }
    return out;
}

Samples slotBeep(int /*variant*/) {
    Tone beep;
    beep.startHz = beep.endHz = 1900.0;
    beep.seconds = 0.045;
    beep.attack = 0.001;
    beep.decay = 0.014;
    beep.partials = {1.0f, 0.0f, 0.25f};
    return tone(beep);
}

}  // namespace artgen::sound
