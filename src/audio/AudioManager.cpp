// Sound groups, the two switches and playback through the engine's audio
// player. Every play checks that the file exists first.
#include "audio/AudioManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "platform/OVUtilities.h"

// A plain pointer that owns nothing. Once the shared manager is destroyed it stays null, even if
// other managers are alive, until another one is constructed or updateInstance() is called.
AudioManager* AudioManager::instance = nullptr;

namespace {

engine::AudioEngine& player() { return engine::AudioEngine::getInstance(); }

bool fileExists(const char* fileName) { return engine::FileUtils::getInstance().isFileExist(fileName); }

void writeId(unsigned int* soundId, unsigned int id) {
    if (soundId != nullptr) *soundId = id;
}

// A std::string must not be built from a null pointer, so null becomes the empty name, which the
// callers already refuse.
std::string trimmedName(const char* name) { return name == nullptr ? std::string() : OVUtilities::trimString(name); }

}  // namespace

AudioManager::AudioManager() {
    if (instance == nullptr) instance = this;
}

AudioManager::~AudioManager() {
    if (instance == this) instance = nullptr;
}

// Runs the default constructor first, so a copy also becomes the shared manager when there is none
// yet.
AudioManager::AudioManager(const AudioManager& other) : AudioManager() { *this = other; }

// Each group is cloned because every manager owns its groups alone. Pointers that getSoundGroup()
// gave out earlier for this manager die with the old list. The switches are copied as bare values,
// so the player is neither paused nor resumed here.
AudioManager& AudioManager::operator=(const AudioManager& other) {
    // Without this test, self-assignment would empty the very list it is about to copy.
    if (this == &other) return *this;
    groups.clear();
    for (const auto& group : other.groups)
        groups.push_back(std::make_unique<SoundGroup>(*group));
    soundEnabled = other.soundEnabled;
    musicEnabled = other.musicEnabled;
    return *this;
}

// The manager keeps ownership of the group it returns. Names clash regardless of case: with
// "Cards" present, " cards " is trimmed to "cards" and refused.
SoundGroup* AudioManager::addSoundGroup(const char* name) {
    const std::string trimmed = trimmedName(name);
    if (trimmed.empty() || hasSoundGroup(trimmed)) return nullptr;
    groups.push_back(std::make_unique<SoundGroup>(trimmed));
    return groups.back().get();
}

SoundGroup* AudioManager::addSoundGroup(const char* name, std::initializer_list<const char*> sounds) {
    SoundGroup* group = addSoundGroup(name);
    if (group != nullptr)
        for (const char* sound : sounds)
            group->addSound(sound);
    return group;
}

bool AudioManager::addSoundGroup(SoundGroup* group) {
    if (group == nullptr || group->getName().empty() || hasSoundGroup(group->getName())) return false;
    // The unique_ptr will delete the group, so it must come from new and the caller must not
    // delete it after a true result. Adding the same pointer twice fails above because its own
    // name is then taken, which prevents a double delete.
    groups.emplace_back(group);
    return true;
}

// Only the argument needs trimming, since SoundGroup stores its names trimmed. The first match
// wins.
int AudioManager::indexOfSoundGroup(const char* name) const {
    const std::string trimmed = trimmedName(name);
    if (trimmed.empty()) return -1;
    for (int i = 0; i < numberOfSoundGroups(); ++i)
        if (OVUtilities::compareStringsIgnoreCase(groups[static_cast<size_t>(i)]->getName(), trimmed) == 0) return i;
    return -1;
}

// Looks up by name, not by address, so a separate group object with an equal name finds the
// manager's own group.
int AudioManager::indexOfSoundGroup(const SoundGroup* group) const {
    return group == nullptr ? -1 : indexOfSoundGroup(group->getName());
}

SoundGroup* AudioManager::getSoundGroup(int index) const {
    // This also catches the -1 of a failed name lookup, so the overloads that take a name need no
    // check of their own.
    if (index < 0 || index >= numberOfSoundGroups()) return nullptr;
    return groups[static_cast<size_t>(index)].get();
}

bool AudioManager::removeSoundGroup(int index) {
    if (index < 0 || index >= numberOfSoundGroups()) return false;
    // Destroys the group and moves later ones down by one index. Pointers to the other groups stay
    // valid, because the vector moves only the unique_ptrs.
    groups.erase(groups.begin() + index);
    return true;
}

// Last step shared by playSound() and playRandomSound(), which have already checked the sound
// switch and ruled out a null name.
bool AudioManager::playExistingEffect(const char* fileName, bool loop, unsigned int* soundId) {
    if (!fileExists(fileName)) {
        writeId(soundId, 0);
        return false;
    }
    // The player gets the name as given, not the resolved path.
    writeId(soundId, player().playEffect(fileName, loop, 1.0f, 0.0f, 1.0f));
    return true;
}

bool AudioManager::playSound(const char* fileName, bool loop, unsigned int* soundId) {
    if (!soundEnabled || fileName == nullptr || *fileName == '\0') {
        writeId(soundId, 0);
        return false;
    }
    return playExistingEffect(fileName, loop, soundId);
}

bool AudioManager::playRandomSound(const SoundGroup& group, bool /*loop*/, unsigned int* soundId) {
    if (!soundEnabled) {
        writeId(soundId, 0);
        return false;
    }
    const char* sound = group.getRandomSound();
    if (sound == nullptr) return false;
    // A group member plays once, whatever the caller asks: nothing would ever stop a looped one.
    return playExistingEffect(sound, false, soundId);
}

// An unknown group returns false without writing soundId, so callers should read the id only after
// a true result.
bool AudioManager::playRandomSound(int groupIndex, bool loop, unsigned int* soundId) {
    const SoundGroup* group = getSoundGroup(groupIndex);
    return group != nullptr && playRandomSound(*group, loop, soundId);
}

bool AudioManager::playRandomSound(const char* groupName, bool loop, unsigned int* soundId) {
    return playRandomSound(indexOfSoundGroup(groupName), loop, soundId);
}

// A refused request is not remembered: music asked for while the switch is off does not start when
// setMusicEnabled(true) later resumes the player.
bool AudioManager::playMusic(const char* fileName, bool loop) {
    if (!musicEnabled || fileName == nullptr || *fileName == '\0') return false;
    if (!fileExists(fileName)) return false;
    player().playBackgroundMusic(fileName, loop);
    return true;
}

void AudioManager::stopSoundWithID(unsigned int soundId) { player().stopEffect(soundId); }
void AudioManager::stopAllSounds() { player().stopAllEffects(); }
void AudioManager::stopMusic() { player().stopBackgroundMusic(); }
void AudioManager::pauseAllSounds() { player().pauseAllEffects(); }
void AudioManager::pauseMusic() { player().pauseBackgroundMusic(); }
void AudioManager::resumeAllSounds() { player().resumeAllEffects(); }
void AudioManager::resumeMusic() { player().resumeBackgroundMusic(); }

// Leaves both switches alone, so playSound() and playMusic() still pass new requests to the player
// meanwhile.
void AudioManager::pauseAllSoundsAndMusic() {
    pauseAllSounds();
    pauseMusic();
}

void AudioManager::resumeAllSoundsAndMusic() {
    resumeAllSounds();
    resumeMusic();
}

void AudioManager::stopAllSoundsAndMusic() {
    stopAllSounds();
    stopMusic();
}

void AudioManager::setSoundEnabled(bool enabled) {
    // Repeating the current value must not reach the player: a second enable would resume effects
    // that pauseAllSounds() had paused for another reason.
    if (enabled == soundEnabled) return;
    soundEnabled = enabled;
    if (enabled)
        resumeAllSounds();
    else
        pauseAllSounds();
}

void AudioManager::setMusicEnabled(bool enabled) {
    if (enabled == musicEnabled) return;
    musicEnabled = enabled;
    if (enabled)
        resumeMusic();
    else
        pauseMusic();
}
