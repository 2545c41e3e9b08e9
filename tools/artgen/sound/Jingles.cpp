// Short tuned jingles: bell notes for wins and the table chime, a brassy fanfare for
// the winner banner. Notes are MIDI numbers, times in seconds from the start.
#include "Recipes.h"

namespace artgen::sound {
namespace {

struct Note {
    int midi;
    double at;
    double seconds;
    float gain;
};

Samples bell(int midi, double seconds, double detune = 1.0) {
    Tone note;
    note.startHz = note.endHz = midiToHz(midi) * detune;
    note.seconds = seconds;
    note.attack = 0.004;
    note.decay = seconds * 0.35;
    note.partials = {1.0f, 0.45f, 0.2f, 0.1f};
    Samples out = tone(note);
    fadeEdges(out, 0.0, 0.03);
    return out;
}

Samples brass(int midi, double seconds) {
    Tone note;
    note.startHz = note.endHz = midiToHz(midi);
    note.seconds = seconds;
    note.attack = 0.025;
    note.decay = seconds * 0.6;
    note.partials = {1.0f, 0.5f, 0.34f, 0.25f, 0.2f, 0.16f, 0.12f};
    note.vibratoHz = 5.5;
    note.vibratoDepth = seconds > 0.5 ? 0.004 : 0.0;
    Samples out = tone(note);
    lowPass(out, 4200.0);
    fadeEdges(out, 0.0, 0.04);
    return out;
}

// Jingles ring in a small room rather than dry.
constexpr double kRoomDecay = 0.7;
constexpr float kRoomWet = 0.35f;

Samples play(const std::vector<Note>& notes, Samples (*voice)(int, double)) {
    Samples out;
    for (const Note& note : notes) {
        mixInto(out, voice(note.midi, note.seconds), note.at, note.gain);
    }
    addRoom(out, kRoomDecay, kRoomWet);
    return out;
}

Samples bellVoice(int midi, double seconds) { return bell(midi, seconds); }

}  // namespace

Samples winJingle(int /*variant*/) {
    // C major arpeggio up to a ringing chord.
    return play({{72, 0.00, 0.45, 0.7f},
                 {76, 0.09, 0.45, 0.7f},
                 {79, 0.18, 0.45, 0.7f},
                 {84, 0.27, 0.5, 0.8f},
                 {84, 0.38, 1.1, 0.6f},
                 {88, 0.38, 1.1, 0.5f},
                 {91, 0.38, 1.1, 0.45f}},
                bellVoice);
}

Samples winnerFanfare(int /*variant*/) {
    return play({{67, 0.00, 0.11, 0.7f},
                 {67, 0.12, 0.11, 0.7f},
                 {67, 0.24, 0.11, 0.7f},
                 {72, 0.36, 1.1, 0.8f},
                 {76, 0.36, 1.1, 0.6f},
                 {79, 0.36, 1.1, 0.55f}},
                brass);
}

Samples playAgainJingle(int /*variant*/) { return play({{76, 0.00, 0.3, 0.7f}, {81, 0.12, 0.65, 0.8f}}, bellVoice); }

Samples tableSelectedChime(int /*variant*/) {
    Samples out;
    mixInto(out, bell(79, 0.9), 0.0, 0.7f);
    mixInto(out, bell(79, 0.9, 1.003), 0.0, 0.3f);  // a slight beat gives the chime its shimmer
    mixInto(out, bell(86, 0.8), 0.0, 0.5f);
    mixInto(out, bell(91, 0.5), 0.06, 0.25f);
    addRoom(out, kRoomDecay, kRoomWet);
    return out;
}

}  // namespace artgen::sound
