// A named list of sound-effect file names from which one is picked at random.
// It plays nothing itself; AudioManager plays what it picks.
#pragma once

#include <string>
#include <vector>

class SoundGroup {
public:
    // A null name gives the empty name; names are stored trimmed.
    explicit SoundGroup(const char* name = nullptr);
    explicit SoundGroup(const std::string& name);
    SoundGroup(const SoundGroup&) = default;
    SoundGroup& operator=(const SoundGroup&) = default;
    virtual ~SoundGroup() = default;

    void setName(const char* name);
    void setName(const std::string& name);
    const std::string& getName() const { return name; }

    // Appends the file name unchanged; refuses null or empty names.
    bool addSound(const char* fileName);
    bool addSound(const std::string& fileName) { return addSound(fileName.c_str()); }
    int numberOfSounds() const { return static_cast<int>(sounds.size()); }
    // The entry, or null when out of range.
    const char* getSound(int index) const;
    // Case-insensitive matches on the stored names.
    bool hasSound(const char* fileName) const { return indexOfSound(fileName) >= 0; }
    int indexOfSound(const char* fileName) const;
    bool removeSound(int index);
    bool removeSound(const char* fileName) { return removeSound(indexOfSound(fileName)); }
    void clearSounds() { sounds.clear(); }

    // One lrand48() draw, even for one entry: entry (draw mod count); null when empty.
    const char* getRandomSound() const;

    // Groups are equal when their names are equal ignoring case.
    bool operator==(const SoundGroup& other) const;
    bool operator!=(const SoundGroup& other) const { return !(*this == other); }

private:
    std::string name;
    std::vector<std::string> sounds;
};
