// A small synthesis toolkit for the game's sound effects: seeded noise, tones with
// glides and decays, one-pole and biquad filters, mixing and loudness normalisation.
// Mono at one fixed rate; it knows no sound names and does no file I/O.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace artgen::sound {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

std::size_t sampleCount(double seconds);

// Deterministic noise: a fixed seed gives the same stream with every standard library,
// because only the engine's raw 32-bit output is used (no library distributions).
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    float white();                            // in [-1, 1)
    double uniform(double low, double high);  // in [low, high)

private:
    std::mt19937 generator_;
};

// Harmonic partials whose pitch glides exponentially from startHz to endHz, shaped by a
// linear attack and an exponential decay (time constant in seconds).
struct Tone {
    double startHz = 440.0;
    double endHz = 440.0;
    double seconds = 0.1;
    double attack = 0.002;
    double decay = 1.0e9;
    std::vector<float> partials{1.0f};  // amplitude of harmonic 1, 2, 3, ...
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // relative pitch swing
};
Samples tone(const Tone& settings);

// White noise with a linear attack and an exponential decay.
Samples noiseBurst(Noise& noise, double seconds, double attack, double decay);

void lowPass(Samples& samples, double cutoffHz);
void highPass(Samples& samples, double cutoffHz);
// Band-pass with unit gain at its centre, which glides exponentially from startHz to endHz.
void bandPass(Samples& samples, double startHz, double endHz, double q);

// Raised-cosine fades at both ends, so no file starts or stops with a click.
void fadeEdges(Samples& samples, double inSeconds, double outSeconds);
// Adds src, scaled by gain, into dst starting at the given time; dst grows as needed.
void mixInto(Samples& dst, const Samples& src, double atSeconds, float gain = 1.0f);
// A small room around the sound: four parallel feedback echoes that die away by 60 dB over
// decaySeconds, mixed in at `wet`. The samples grow by the tail.
void addRoom(Samples& samples, double decaySeconds, float wet);

float peakLevel(const Samples& samples);
float rmsLevel(const Samples& samples);
// Scales to the target RMS level unless that would lift the peak above the ceiling,
// in which case the peak lands exactly on the ceiling.
void normalise(Samples& samples, float targetRms, float peakCeiling);

double midiToHz(int note);

}  // namespace artgen::sound
