// The game's sound layer: named sound groups, effects by file name, and the
// sound and music switches, over the engine's audio player. It never
// preloads, sets volumes or logs; a missing file just plays nothing.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundGroup.h"

class AudioManager {
public:
    // The first manager constructed becomes the shared one.
    AudioManager();
    AudioManager(const AudioManager& other);
    AudioManager& operator=(const AudioManager& other);
    // Clears the shared pointer when it points here, so it never dangles.
    virtual ~AudioManager();

    // The shared manager; null until one has been constructed.
    static AudioManager* getInstance() { return instance; }
    void updateInstance() { instance = this; }

    // Group names are trimmed; null, empty or blank names match nothing.
    SoundGroup* addSoundGroup(const char* name);
    SoundGroup* addSoundGroup(const std::string& name) { return addSoundGroup(name.c_str()); }
    // Creates the group with these members, as the one-name form does.
    SoundGroup* addSoundGroup(const char* name, std::initializer_list<const char*> sounds);
    // Adopts the group; false (the caller keeps it) for an empty or taken name.
    bool addSoundGroup(SoundGroup* group);
    bool hasSoundGroup(const char* name) const { return indexOfSoundGroup(name) >= 0; }
    bool hasSoundGroup(const std::string& name) const { return hasSoundGroup(name.c_str()); }
    int indexOfSoundGroup(const char* name) const;
    int indexOfSoundGroup(const std::string& name) const { return indexOfSoundGroup(name.c_str()); }
    int indexOfSoundGroup(const SoundGroup* group) const;
    SoundGroup* getSoundGroup(int index) const;
    SoundGroup* getSoundGroup(const char* name) const { return getSoundGroup(indexOfSoundGroup(name)); }
    SoundGroup* getSoundGroup(const std::string& name) const { return getSoundGroup(name.c_str()); }
    int numberOfSoundGroups() const { return static_cast<int>(groups.size()); }
    bool removeSoundGroup(int index);
    bool removeSoundGroup(const char* name) { return removeSoundGroup(indexOfSoundGroup(name)); }
    bool removeSoundGroup(const std::string& name) { return removeSoundGroup(name.c_str()); }
    bool removeSoundGroup(const SoundGroup* group) { return removeSoundGroup(indexOfSoundGroup(group)); }
    void clearSoundGroups() { groups.clear(); }

    // Plays one effect when sound is on and the file exists; writes the id
    // (0 when nothing started) to soundId when given.
    bool playSound(const char* fileName, bool loop = false, unsigned int* soundId = nullptr);
    bool playSound(const std::string& fileName, bool loop = false, unsigned int* soundId = nullptr) {
        return playSound(fileName.c_str(), loop, soundId);
    }
    // Plays a random member once (`loop` is ignored); an empty group leaves soundId untouched.
    bool playRandomSound(const SoundGroup& group, bool loop = false, unsigned int* soundId = nullptr);
    bool playRandomSound(int groupIndex, bool loop = false, unsigned int* soundId = nullptr);
    bool playRandomSound(const char* groupName, bool loop = false, unsigned int* soundId = nullptr);
    bool playRandomSound(const std::string& groupName, bool loop = false, unsigned int* soundId = nullptr) {
        return playRandomSound(groupName.c_str(), loop, soundId);
    }
    // Needs music on and an existing file; answers whether the file existed.
    bool playMusic(const char* fileName, bool loop = true);

    void stopSoundWithID(unsigned int soundId);
    void stopAllSounds();
    void stopMusic();
    void pauseAllSounds();
    void pauseMusic();
    void resumeAllSounds();
    void resumeMusic();
    void pauseAllSoundsAndMusic();
    void resumeAllSoundsAndMusic();
    void stopAllSoundsAndMusic();

    // Turning a switch off pauses, turning it on resumes; an unchanged value is only stored.
    bool isSoundEnabled() const { return soundEnabled; }
    void setSoundEnabled(bool enabled);
    void enableSound() { setSoundEnabled(true); }
    void disableSound() { setSoundEnabled(false); }
    void toggleSoundEnabled() { setSoundEnabled(!soundEnabled); }
    bool isMusicEnabled() const { return musicEnabled; }
    void setMusicEnabled(bool enabled);
    void enableMusic() { setMusicEnabled(true); }
    void disableMusic() { setMusicEnabled(false); }
    void toggleMusicEnabled() { setMusicEnabled(!musicEnabled); }

private:
    bool playExistingEffect(const char* fileName, bool loop, unsigned int* soundId);

    static AudioManager* instance;
    std::vector<std::unique_ptr<SoundGroup>> groups;
    bool soundEnabled = true;
    bool musicEnabled = true;
};
