// Chips and cards: short filtered noise and damped resonances, placed in time.
#include "Recipes.h"

#include <cmath>

namespace artgen::sound {
namespace {

// One clay chip striking another: a bright noise tick and a few damped ring modes.
Samples chipClick(Noise& noise, double brightness) {
    Samples click = noiseBurst(noise, 0.045, 0.0004, 0.004);
    bandPass(click, 3400.0 * brightness, 3400.0 * brightness, 1.4);
    const double modes[][3] = {{2900.0, 0.6, 0.010}, {4300.0, 0.4, 0.007}, {6100.0, 0.25, 0.005}};
    for (const auto& mode : modes) {
        Tone ring;
        ring.startHz = ring.endHz = mode[0] * brightness;
        ring.seconds = 0.045;
        ring.attack = 0.0003;
        ring.decay = mode[2];
        mixInto(click, tone(ring), 0.0, static_cast<float>(mode[1]));
    }
    fadeEdges(click, 0.0, 0.012);  // the rings die out instead of being cut
    return click;
}

// A card's body meeting the felt: a dull thump under a short papery slap.
Samples feltTap(Noise& noise, double pitch) {
    Samples slap = noiseBurst(noise, 0.09, 0.001, 0.012);
    lowPass(slap, 2600.0);
    lowPass(slap, 2600.0);  // twice: a felt-muffled slap, not a hiss
    highPass(slap, 220.0);
    Tone thump;
    thump.startHz = 150.0 * pitch;
    thump.endHz = 90.0 * pitch;
    thump.seconds = 0.09;
    thump.attack = 0.002;
    thump.decay = 0.022;
    mixInto(slap, tone(thump), 0.0, 0.45f);
    fadeEdges(slap, 0.0, 0.02);
    return slap;
}

}  // namespace

Samples chipsHandle(int variant) {
    Noise noise(0xC41u + static_cast<std::uint32_t>(variant));
    Samples out;
    double at = 0.0;
    const int clicks = 3 + variant % 2;
    for (int i = 0; i < clicks; ++i) {
        mixInto(out, chipClick(noise, noise.uniform(0.85, 1.2)), at, static_cast<float>(noise.uniform(0.5, 1.0)));
        at += noise.uniform(0.035, 0.09);
    }
    return out;
}

Samples chipsStack(int variant) {
    Noise noise(0x57Au + static_cast<std::uint32_t>(variant));
    Samples out;
    Tone settle;  // the stack itself taking the weight
    settle.startHz = 240.0;
    settle.endHz = 180.0;
    settle.seconds = 0.08;
    settle.decay = 0.018;
    mixInto(out, tone(settle), 0.0, 0.3f);
    double at = 0.0;
    double gap = noise.uniform(0.06, 0.08);
    const int clicks = 5 + variant % 3;
    for (int i = 0; i < clicks; ++i) {
        const float gain = static_cast<float>(std::pow(0.8, i) * noise.uniform(0.8, 1.0));
        mixInto(out, chipClick(noise, noise.uniform(0.9, 1.15)), at, gain);
        at += gap;
        gap *= noise.uniform(0.68, 0.8);  // chips settle faster and faster, like a bounce
    }
    return out;
}

Samples cardPlace(int variant) {
    // Each card of a group lands at its own pitch, so neighbours in the group never sound alike.
    Noise noise(0xCA9Du + static_cast<std::uint32_t>(variant));
    constexpr double kPitches[] = {0.8, 1.0, 1.25};
    return feltTap(noise, kPitches[variant % 3] * noise.uniform(0.97, 1.03));
}

Samples cardSlide(int variant) {
    Noise noise(0x511Du + static_cast<std::uint32_t>(variant));
    const double length = noise.uniform(0.13, 0.26);
    Samples out = noiseBurst(noise, length, length * 0.6, length * 0.25);
    const double top = noise.uniform(3600.0, 4600.0);
    bandPass(out, top, top * 0.45, 0.8);
    mixInto(out, feltTap(noise, noise.uniform(1.0, 1.2)), length * 0.85, 0.5f);
    return out;
}

}  // namespace artgen::sound
