// Sound group names and members; the random pick draws from lrand48.
#include "audio/SoundGroup.h"

#include <cstdlib>

#include "platform/OVUtilities.h"

SoundGroup::SoundGroup(const char* groupName) { setName(groupName); }

SoundGroup::SoundGroup(const std::string& groupName) { setName(groupName); }

// Renaming a group that a manager already holds is not checked against the names of its other
// groups.
void SoundGroup::setName(const char* groupName) {
    name = groupName == nullptr ? std::string() : OVUtilities::trimString(groupName);
}

void SoundGroup::setName(const std::string& groupName) { name = OVUtilities::trimString(groupName); }

bool SoundGroup::addSound(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') return false;
    // Duplicates are kept, so a file added twice is twice as likely to be picked by
    // getRandomSound().
    sounds.emplace_back(fileName);
    return true;
}

// The pointer refers to the stored string, so adding or removing sounds can invalidate it.
const char* SoundGroup::getSound(int index) const {
    if (index < 0 || index >= numberOfSounds()) return nullptr;
    return sounds[static_cast<size_t>(index)].c_str();
}

int SoundGroup::indexOfSound(const char* fileName) const {
    if (fileName == nullptr || *fileName == '\0') return -1;
    for (int i = 0; i < numberOfSounds(); ++i)
        if (OVUtilities::compareStringsIgnoreCase(sounds[static_cast<size_t>(i)], fileName) == 0) return i;
    return -1;
}

bool SoundGroup::removeSound(int index) {
    if (index < 0 || index >= numberOfSounds()) return false;
    sounds.erase(sounds.begin() + index);
    return true;
}

const char* SoundGroup::getRandomSound() const {
    // Also keeps the modulo below from dividing by zero.
    if (sounds.empty()) return nullptr;
    const unsigned long draw = static_cast<unsigned long>(lrand48());
    // With three sounds, a draw of 7 picks index 1.
    return sounds[draw % sounds.size()].c_str();
}

// The member sounds are not compared.
bool SoundGroup::operator==(const SoundGroup& other) const {
    return OVUtilities::compareStringsIgnoreCase(name, other.name) == 0;
}
