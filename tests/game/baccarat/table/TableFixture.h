// A running Baccarat table on a headless 1024 x 768 stage: the real game module and cards module,
// the generated Large art, a silent audio backend, a player record saved into a temporary folder and
// a platform bridge that records every call. Time passes only through stepped frames; touches are
// real taps through the stage.
#pragma once

#include "CardCodes.h"
#include "audio/AudioManager.h"
#include "baccarat/BaccaratModuleGame.h"
#include "baccarat/GameplayScene.h"
#include "cards/Card.h"
#include "cards/CardGroup.h"
#include "cards/ModuleCards.h"
#include "engine/audio/SilentAudio.h"
#include "engine/files/FileUtils.h"
#include "framework/GWModuleFramework.h"
#include "framework/GWSceneManager.h"
#include "platform/PlatformBridge.h"
#include "shell/GWUserData.h"
#include "shell/SaveFile.h"
#include "shell/TableSettings.h"
#include "support/RecordingBridge.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"
#include "widgets/GWButton.h"
#include "widgets/OVButtonBar.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TableFixture : public StageFixture {
protected:
    static constexpr float WIDTH = 1024;
    static constexpr float HEIGHT = 768;

    static void SetUpTestSuite() {
        GWModuleFramework* framework = GWModuleFramework::sharedFramework();
        if (framework->getGameModule() == nullptr) framework->startGame(Baccarat::BaccaratModuleGame::create(), false);
    }

    void SetUp() override {
        StageFixture::SetUp();
        stage().setFrameSize(WIDTH, HEIGHT);
        stage().setDesignResolutionSize(WIDTH, HEIGHT, engine::ResolutionPolicy::FixedHeight);
        engine::FileUtils::getInstance().setSearchPaths({"GameResources/Large/", "FrameworkResources/Large/",
                                                         "CardResources/Large/", "GameResources/sfx/",
                                                         "FrameworkResources/sfx/", "CardResources/sfx/"});
        ASSERT_FALSE(folder.path().empty());
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        TableSettings::reload();
        auto backend = std::make_unique<engine::SilentAudio>();
        silent = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        game()->getAudioManager().updateInstance();
        PlatformBridge::install(std::make_unique<RecordingBridge>(calls));
        *GWUserData::sharedUserData() = GWUserData();
        cards()->setDealSpeed(CARD_DEAL_SPEED_NORMAL);
    }

    void TearDown() override {
        StageFixture::TearDown();
        PlatformBridge::install(nullptr);
        engine::AudioEngine::setBackend(nullptr);
        engine::FileUtils::getInstance().setWritablePath("");
        engine::FileUtils::getInstance().reset();
        TableSettings::reload();
        *GWUserData::sharedUserData() = GWUserData();
    }

    static GWModuleGame* game() { return GWModuleFramework::sharedFramework()->getGameModule(); }
    static ModuleCards* cards() {
        return dynamic_cast<ModuleCards*>(GWModuleFramework::sharedFramework()->getModule(ModuleCards::MODULE_NAME));
    }
    static GWUserData& record() { return *GWUserData::sharedUserData(); }

    // Opens table `index` of the catalogue's stakes with `chips` in the record.
    Baccarat::GameplayScene* openTable(long long minimum, long long chips) {
        record() = GWUserData();
        record().chips = chips;
        game()->startGame(minimum / 10, minimum, minimum * 100);
        frames(1);
        // Touches are ignored while the fade from the previous screen runs.
        while (stage().isTransitionRunning())
            frames(1);
        table = dynamic_cast<Baccarat::GameplayScene*>(GWSceneManager::sharedSceneManager()->currentScene());
        calls.clear();
        return table;
    }

    // A touch pressed and released at a node's origin (a button's picture centre), then a frame.
    void tap(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vec2 pixel = stage().designToWindow(node->convertToWorldSpace(engine::Vec2(0, 0)));
        stage().touchBegan(0, pixel.x, pixel.y);
        stage().touchEnded(0, pixel.x, pixel.y);
        frames(1);
    }
    void key(int code) {
        stage().keyPressed(code);
        stage().keyReleased(code);
        frames(2);  // the key's tap reaches the button a frame later
    }

    void chooseZoneAndChip(int zone, int chip) {
        tap(table->getZoneButton(zone));
        tap(table->getBettingBar()->getBetButton(chip));
    }
    void deal() { tap(table->getBettingBar()->getPlayButton()); }
    // A button of the bar shown with the result (or, while dealing, Back alone).
    GWButton* buttonBarButton(const char* text) const {
        OVButtonBarElement* element = table->getButtonBar()->getElementWithText(text);
        return element != nullptr ? element->getButton() : nullptr;
    }
    void playAgain() { tap(buttonBarButton("Play Again")); }

    // Puts these cards (value codes, any suit) on top of the shoe, the first on top.
    void stackShoe(const std::vector<int>& topFirst) {
        std::vector<std::pair<int, int>> any;
        for (int value : topFirst)
            any.emplace_back(value, 0);
        stackShoe(any);
    }
    // The same with (value, suit) pairs; suit 0 takes any suit.
    void stackShoe(const std::vector<std::pair<int, int>>& topFirst) {
        CardGroup* shoe = table->getShoe();
        std::vector<Card*> chosen;
        for (auto [value, suit] : topFirst) {
            for (Card* card : shoe->getCards()) {
                if (card->getValue() == value && (suit == 0 || card->getSuit() == suit) &&
                    std::find(chosen.begin(), chosen.end(), card) == chosen.end()) {
                    chosen.push_back(card);
                    break;
                }
            }
        }
        ASSERT_EQ(chosen.size(), topFirst.size());
        for (auto it = chosen.rbegin(); it != chosen.rend(); ++it)
            shoe->moveCardToFront(*it);
    }

    // Steps frames until the table shows its result (at most `seconds`); the seconds it took.
    float playUntilResult(float seconds = 10) {
        float elapsed = 0;
        while (table->getState() != Baccarat::eTableState::RESULT && elapsed < seconds) {
            frames(1);
            elapsed += FRAME;
        }
        return elapsed;
    }

    // Effect files played so far, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> files;
        for (const auto& effect : silent->effects())
            files.push_back(effect.file);
        return files;
    }

    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    // The record as the save file holds it now.
    GWUserData saved() const {
        GWUserData copy;
        SaveFile::read(folder.path() + SaveFile::FILE_NAME, copy, nullptr, SaveFileFormat::Keys::Watch);
        return copy;
    }

    TempDir folder;
    std::vector<std::string> calls;
    engine::SilentAudio* silent = nullptr;
    Baccarat::GameplayScene* table = nullptr;
};
