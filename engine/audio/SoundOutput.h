// Whether this machine has anywhere to send sound, judged without opening a
// device: on a machine without a sound card, opening one makes the sound
// library print lines of its own. A sound card or a sound server's socket
// counts; nothing is opened or played here.
#pragma once

#include <string>

namespace engine {

struct SoundOutputProbe {
    // The kernel's list of sound cards ("--- no soundcards ---" when there is none).
    std::string cardsFile = "/proc/asound/cards";
    // Where a per-user sound server keeps its socket (XDG_RUNTIME_DIR); empty for none.
    std::string runtimeDir;
    // A sound server named outright (PULSE_SERVER); empty for none.
    std::string namedServer;

    // The probe of this process: the kernel's list and its environment.
    static SoundOutputProbe ofThisProcess();
};

// True when a card is listed or a sound server is there to take the sound;
// always true away from desktop Linux, where there is no such list to read.
bool hasSoundOutput(const SoundOutputProbe& probe);

}  // namespace engine
