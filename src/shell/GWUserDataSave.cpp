#include "shell/GWUserDataSave.h"

#include "audio/AudioManager.h"
#include "cards/ModuleCards.h"
#include "engine/files/FileUtils.h"
#include "framework/GWModuleFramework.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/SaveFile.h"
#include "shell/SaveFileSettings.h"

namespace {

// The settings as their owners hold them; an owner not built yet keeps its defaults.
class GameSettings final : public SaveFileSettings {
public:
    int getDealSpeed() const override {
        ModuleCards* cards = module();
        return cards != nullptr ? cards->getDealSpeed() : CARD_DEAL_SPEED_NORMAL;
    }
    void setDealSpeed(int speed) override {
        if (ModuleCards* cards = module()) cards->setDealSpeed(speed);
    }
    bool isSoundEnabled() const override {
        AudioManager* audio = AudioManager::getInstance();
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
        return dynamic_cast<ModuleCards*>(GWModuleFramework::sharedFramework()->getModule(ModuleCards::MODULE_NAME));
    }
};

}  // namespace

std::string getSaveFilePath() { return engine::FileUtils::getInstance().getWritablePath() + SaveFile::FILE_NAME; }

void saveUserData() {
    GameSettings settings;
    SaveFile::write(getSaveFilePath(), *GWUserData::sharedUserData(), settings);
}

void loadUserData() {
    GWUserData* record = GWUserData::sharedUserData();
    GameSettings settings;
    SaveFile::read(getSaveFilePath(), *record, &settings, SaveFileFormat::Keys::All);
    if (record->localNotifications)
        GWHelperFunctions::scheduleTicketNotification();
    else
        GWHelperFunctions::removeTicketNotification();
    if (record->pushNotifications)
        GWHelperFunctions::enablePush();
    else
        GWHelperFunctions::disablePush();
}

extern "C" void loadWatchData() {
    SaveFile::read(getSaveFilePath(), *GWUserData::sharedUserData(), nullptr, SaveFileFormat::Keys::Watch);
}
