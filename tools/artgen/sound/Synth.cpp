/*
 * Generates and shapes mono sample buffers. Tones and noise bursts create a buffer, the filters
 * and fades rewrite it in place, and mixInto and addRoom can lengthen it. Filter state starts at
 * zero on each call, so a sound has to be filtered whole, not in pieces. Only Noise carries state
 * between calls: each draw advances its stream, so adding or reordering draws changes every later
 * value from the same seed.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen::sound {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Equal steps in fraction give equal pitch ratios: halfway from 1800 to 1350 Hz is about 1559 Hz,
// not 1575. Both ends must be above zero.
double glide(double startHz, double endHz, double fraction) { return startHz * std::pow(endHz / startHz, fraction); }

}  // namespace

// Rounds to the nearest sample, so 0.0297 s gives 1310; negative times give 0.
std::size_t sampleCount(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate + 0.5); }

Noise::Noise(std::uint32_t seed) : generator_(seed) {}

float Noise::white() { return static_cast<float>(uniform(-1.0, 1.0)); }

double Noise::uniform(double low, double high) {
    // Dividing the 32-bit output by 2^32 keeps unit below 1. The applause recipe depends on this,
    // as it takes the log of 1 minus such a value.
    const double unit = static_cast<double>(generator_()) / 4294967296.0;
    return low + unit * (high - low);
}

Samples tone(const Tone& settings) {
    Samples out(sampleCount(settings.seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double hz = glide(settings.startHz, settings.endHz, t / settings.seconds);
        if (settings.vibratoDepth > 0.0) {
            hz *= 1.0 + settings.vibratoDepth * std::sin(kTwoPi * settings.vibratoHz * t);
        }
        double value = 0.0;
        for (std::size_t k = 0; k < settings.partials.size(); ++k) {
            const double harmonic = static_cast<double>(k + 1);
            // The limit is 19845 Hz and is tested per sample, so a partial can drop out partway
            // through a rising glide.
            if (hz * harmonic < 0.45 * kSampleRate) {  // keep every partial below Nyquist
                value += settings.partials[k] * std::sin(harmonic * phase);
            }
        }
        const double rise = settings.attack > 0.0 ? std::min(1.0, t / settings.attack) : 1.0;
        // The decay runs from time zero, during the attack too. It must not be zero, which would
        // make the first sample 0/0.
        out[i] = static_cast<float>(value * rise * std::exp(-t / settings.decay));
        // Summing the phase step by step keeps the wave continuous while the pitch moves. The wrap
        // is at 64 whole turns, which leaves every whole-numbered harmonic where it was.
        phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi * 64.0);
    }
    return out;
}

Samples noiseBurst(Noise& noise, double seconds, double attack, double decay) {
    Samples out(sampleCount(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        out[i] = static_cast<float>(noise.white() * rise * std::exp(-t / decay));
    }
    return out;
}

void lowPass(Samples& samples, double cutoffHz) {
    // The share of the gap to the input closed per sample: about 0.37 for a 3200 Hz cutoff.
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double state = 0.0;
    for (float& sample : samples) {
        state += a * (sample - state);
        sample = static_cast<float>(state);
    }
}

void highPass(Samples& samples, double cutoffHz) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double low = 0.0;
    for (float& sample : samples) {
        low += a * (sample - low);
        sample = static_cast<float>(sample - low);
    }
}

void bandPass(Samples& samples, double startHz, double endHz, double q) {
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    const double count = static_cast<double>(std::max<std::size_t>(1, samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The coefficients are worked out afresh for each sample so the centre can move. The
        // fraction stops just short of 1, so endHz is approached but not quite reached.
        const double hz = glide(startHz, endHz, static_cast<double>(i) / count);
        const double w = kTwoPi * hz / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double x0 = samples[i];
        const double y0 = (alpha * x0 - alpha * x2 + 2.0 * std::cos(w) * y1 - (1.0 - alpha) * y2) / a0;
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
        samples[i] = static_cast<float>(y0);
    }
}

void fadeEdges(Samples& samples, double inSeconds, double outSeconds) {
    const std::size_t size = samples.size();
    // Each fade is cut to the buffer length, which keeps the index below from underflowing; on a
    // very short sound the two overlap and multiply. A zero length skips its loop and so the
    // division.
    const std::size_t fadeIn = std::min(size, sampleCount(inSeconds));
    const std::size_t fadeOut = std::min(size, sampleCount(outSeconds));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        samples[size - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut));
    }
}

void mixInto(Samples& dst, const Samples& src, double atSeconds, float gain) {
    const std::size_t offset = sampleCount(atSeconds);
    if (dst.size() < offset + src.size()) {
        dst.resize(offset + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[offset + i] += gain * src[i];
    }
}

void addRoom(Samples& samples, double decaySeconds, float wet) {
    // The combs need the input as it was before the tail is added.
    const Samples dry = samples;
    samples.resize(samples.size() + sampleCount(decaySeconds), 0.0f);
    Samples wetSum(samples.size(), 0.0f);
    for (const double delaySeconds : {0.0297, 0.0371, 0.0411, 0.0437}) {
        const std::size_t delay = sampleCount(delaySeconds);
        // The loss per pass, so that passes filling decaySeconds add up to 60 dB: 0.0297 s in a
        // 0.7 s room gives about 0.75.
        const float feedback = static_cast<float>(std::pow(10.0, -3.0 * delaySeconds / decaySeconds));
        Samples comb(samples.size(), 0.0f);
        for (std::size_t i = 0; i < comb.size(); ++i) {
            const float in = i < dry.size() ? dry[i] : 0.0f;
            comb[i] = in + (i >= delay ? feedback * comb[i - delay] : 0.0f);
        }
        // A gentle low pass on the echoes: real rooms swallow the highs first.
        lowPass(comb, 5000.0);
        for (std::size_t i = 0; i < comb.size(); ++i)
            wetSum[i] += comb[i] * 0.25f;
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += wet * wetSum[i];
}

float peakLevel(const Samples& samples) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

float rmsLevel(const Samples& samples) {
    if (samples.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void normalise(Samples& samples, float targetRms, float peakCeiling) {
    const float peak = peakLevel(samples);
    const float rms = rmsLevel(samples);
    // Silence has no level to scale and would divide by zero below.
    if (peak <= 0.0f || rms <= 0.0f) {
        return;
    }
    // With RMS 0.1, peak 0.5, target 0.18 and ceiling 0.89 the gains are 1.8 and 1.78; the smaller
    // wins and the RMS ends at 0.178.
    const float gain = std::min(targetRms / rms, peakCeiling / peak);
    for (float& sample : samples) {
        sample *= gain;
    }
}

// Note 69 is 440 Hz and 12 notes double the pitch, so 72 gives about 523.25 Hz.
double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace artgen::sound
