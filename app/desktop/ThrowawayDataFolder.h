// A fresh, empty save folder under the system's temporary directory for one run, removed with its
// contents when this goes. A headless run that names no data folder plays in one, so tests, benchmarks
// and start-up pictures never read or write the player's real save.
#pragma once

#include <string>

namespace desktop {

class ThrowawayDataFolder {
public:
    ThrowawayDataFolder() = default;
    ~ThrowawayDataFolder();
    ThrowawayDataFolder(const ThrowawayDataFolder&) = delete;
    ThrowawayDataFolder& operator=(const ThrowawayDataFolder&) = delete;

    // Makes the folder; false, with one line on stderr, when it cannot be made.
    bool make();
    // Empty until made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Whether the run names its data folder: --data-dir, or ENGINE_WRITABLE_PATH in the environment.
bool dataFolderNamed(bool dataDirFlagGiven);

}  // namespace desktop
