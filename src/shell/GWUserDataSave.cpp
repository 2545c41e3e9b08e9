/*
 * Connects the shared player record and the settings held by other modules to the save file.
 * Loading fills the record and settings first, then applies the notification and push flags to the
 * platform. A load that finds an unreadable file sets a hold shared by the functions here, and
 * saveUserData then leaves the file alone until the hold is released.
 */
#include "shell/GWUserDataSave.h"

#include "audio/AudioManager.h"
#include "cards/ModuleCards.h"
#include "engine/files/FileUtils.h"
#include "framework/GWModuleFramework.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/SaveFile.h"
#include "shell/SaveFileSettings.h"

#include <cstdio>

namespace {

// The settings as their owners hold them; an owner not built yet keeps its defaults.
class GameSettings final : public SaveFileSettings {
public:
    int getDealSpeed() const override {
        ModuleCards* cards = module();
        return cards != nullptr ? cards->getDealSpeed() : CARD_DEAL_SPEED_NORMAL;
    }
    void setDealSpeed(int speed) override {
        // Without a cards module the loaded speed is dropped, and getDealSpeed reports normal
        // speed.
        if (ModuleCards* cards = module()) cards->setDealSpeed(speed);
    }
    bool isSoundEnabled() const override {
        AudioManager* audio = AudioManager::getInstance();
        // With no audio manager, sound counts as switched on, so a save made then records it as
        // enabled.
        return audio == nullptr || audio->isSoundEnabled();
    }
    void setSoundEnabled(bool enabled) override {
        if (AudioManager* audio = AudioManager::getInstance()) audio->setSoundEnabled(enabled);
    }
    bool isMusicEnabled() const override {
        AudioManager* audio = AudioManager::getInstance();
        return audio == nullptr || audio->isMusicEnabled();
    }
    void setMusicEnabled(bool enabled) override {
        if (AudioManager* audio = AudioManager::getInstance()) audio->setMusicEnabled(enabled);
    }

private:
    static ModuleCards* module() {
        // The cast gives null both for a missing module and for one of another type, which is why
        // the callers test it.
        return dynamic_cast<ModuleCards*>(GWModuleFramework::sharedFramework()->getModule(ModuleCards::MODULE_NAME));
    }
};

// The two flags part ways after a failed load: held stays set to block saving, while noticeDue is
// cleared by the first takeSaveHeldBackNotice.
struct SaveHold {
    bool held = false;
    bool noticeDue = false;
};

SaveHold& saveHold() {
    static SaveHold hold;
    return hold;
}

}  // namespace

std::string getSaveFilePath() { return engine::FileUtils::getInstance().getWritablePath() + SaveFile::FILE_NAME; }

void saveUserData() {
    if (saveHold().held) return;
    GameSettings settings;
    SaveFile::write(getSaveFilePath(), *GWUserData::sharedUserData(), settings);
}

void loadUserData() {
    GWUserData* record = GWUserData::sharedUserData();
    GameSettings settings;
    const std::string path = getSaveFilePath();
    std::string why;
    if (SaveFile::read(path, *record, &settings, SaveFileFormat::Keys::All, &why) == SaveFile::ReadResult::Unreadable) {
        // Only the Unreadable result sets the hold; after any other result saving goes on as
        // usual.
        saveHold() = {true, true};
        std::fprintf(stderr, "SAVE: cannot read %s (%s): it is kept as it is, and nothing is saved until it can be read\n",
                     path.c_str(), why.c_str());
        std::fflush(stderr);
    }
    // Applied after the read so the platform follows the loaded flags, or the record's existing
    // ones when the file supplied none.
    if (record->localNotifications)
        GWHelperFunctions::scheduleTicketNotification();
    else
        GWHelperFunctions::removeTicketNotification();
    if (record->pushNotifications)
        GWHelperFunctions::enablePush();
    else
        GWHelperFunctions::disablePush();
}

bool isSaveHeldBack() { return saveHold().held; }

bool takeSaveHeldBackNotice() {
    const bool due = saveHold().noticeDue;
    saveHold().noticeDue = false;
    return due;
}

void releaseSaveHold() { saveHold() = {}; }

extern "C" void loadWatchData() {
    // The null settings and the Watch key set keep this load to the record alone.
    SaveFile::read(getSaveFilePath(), *GWUserData::sharedUserData(), nullptr, SaveFileFormat::Keys::Watch);
}
