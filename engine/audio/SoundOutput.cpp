/*
 * Decides whether sound has somewhere to go, trying a named server, then a server socket, then the
 * list of cards, and stopping at the first hit.
 */
#include "engine/audio/SoundOutput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

namespace engine {

SoundOutputProbe SoundOutputProbe::ofThisProcess() {
    SoundOutputProbe probe;
    // getenv returns null for an unset variable, which a std::string must not be assigned from.
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR")) probe.runtimeDir = dir;
    if (const char* server = std::getenv("PULSE_SERVER")) probe.namedServer = server;
    return probe;
}

bool hasSoundOutput(const SoundOutputProbe& probe) {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!probe.namedServer.empty()) return true;
    // With an error_code, exists() returns false on a failed lookup instead of throwing.
    std::error_code error;
    if (!probe.runtimeDir.empty()) {
        const std::filesystem::path dir(probe.runtimeDir);
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(dir / socket, error)) return true;
    }
    // A file that cannot be opened yields no lines and so counts as no card.
    std::ifstream cards(probe.cardsFile);
    // A card's line starts with its number: " 0 [PCH            ]: HDA-Intel - ..."
    static const std::regex cardLine(R"(^\s*\d+\s+\[)");
    for (std::string line; std::getline(cards, line);)
        if (std::regex_search(line, cardLine)) return true;
    return false;
#else
    (void)probe;
    return true;
#endif
}

}  // namespace engine
