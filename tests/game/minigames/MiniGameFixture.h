// Fixture for the mini-game screens: the shell fixture with both mini-game modules registered (so
// their art folders are searched), a silent audio backend that records what plays, a helper that
// runs a scene until its fade in has finished, and the player record as last saved.
#pragma once

#include "audio/AudioManager.h"
#include "engine/audio/SilentAudio.h"
#include "framework/GWModuleFramework.h"
#include "minigames/scratch/ModuleScratchCard.h"
#include "minigames/wheel/ModuleSpinTheWheel.h"
#include "shell/GWUserDataSave.h"
#include "shell/SaveFileFormat.h"
#include "support/ReadFile.h"
#include "support/ShellFixture.h"
#include "support/Touches.h"

#include <algorithm>
#include <memory>
#include <string>

class MiniGameFixture : public ShellFixture {
protected:
    static void SetUpTestSuite() {
        GWModuleFramework* framework = GWModuleFramework::sharedFramework();
        if (!framework->hasMiniGame(ModuleSpinTheWheel::MODULE_NAME))
            framework->addMiniGame(ModuleSpinTheWheel::create());
        if (!framework->hasMiniGame(ModuleScratchCard::MODULE_NAME))
            framework->addMiniGame(ModuleScratchCard::create());
        ShellFixture::SetUpTestSuite();
    }

    void SetUp() override {
        auto backend = std::make_unique<engine::SilentAudio>();
        silent = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        audio.updateInstance();
        ShellFixture::SetUp();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        engine::AudioEngine::setBackend(nullptr);
    }

    // Hands the scene to the scene manager and steps past the fade.
    template <class T> T* show(T* next) {
        GWSceneManager::sharedSceneManager()->runScene(next);
        frames(70);
        return next;
    }

    int timesPlayed(const std::string& file) const {
        return static_cast<int>(std::count_if(silent->effects().begin(), silent->effects().end(),
                                              [&](const auto& effect) { return effect.file.ends_with(file); }));
    }

    // The record as the save file holds it now (defaults when there is none).
    GWUserData saved() const {
        GWUserData record;
        SaveFileFormat::applySaveText(readFile(getSaveFilePath()), record, nullptr, SaveFileFormat::Keys::Watch);
        return record;
    }

    static GWUserData& user() { return *GWUserData::sharedUserData(); }

    AudioManager audio;
    engine::SilentAudio* silent = nullptr;
};
