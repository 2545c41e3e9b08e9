// The base of the one game the framework runs: its audio manager and sound
// groups, fonts, table stakes and rules-popup factory. It does not build
// scenes itself; the concrete game supplies them.
#pragma once

#include <cstdint>
#include <string>

#include "audio/AudioManager.h"
#include "framework/GWModule.h"

class GWScene;
namespace engine {
class Node;
}

class GWModuleGame : public GWModule {
public:
    static constexpr const char* MODULE_NAME = "Game";

    using RulesPopupCreateFn = engine::Node* (*)();

    // Names the module and registers the chip and error sound groups.
    GWModuleGame();

    virtual GWScene* initialGameScene() = 0;
    virtual bool showAnteOnMainScreen() const = 0;
    virtual bool areDealersUsed() const { return true; }
    // The base fonts, also what screens use while no game module is registered.
    static constexpr const char* DEFAULT_HEADER_FONT = "fonts/Lobster-Regular.ttf";
    static constexpr const char* DEFAULT_DEFAULT_FONT = "fonts/OpenSans-Semibold.ttf";
    static constexpr const char* DEFAULT_BUTTON_FONT = "fonts/OpenSans-ExtraBold.ttf";

    virtual std::string getHeaderFont() const { return DEFAULT_HEADER_FONT; }
    virtual std::string getDefaultFont() const { return DEFAULT_DEFAULT_FONT; }
    virtual std::string getButtonFont() const { return DEFAULT_BUTTON_FONT; }
    virtual float getFontSizeMultiplier() const { return 1.0f; }

    // Stores the stakes, then hands the scene initialGameScene() builds to the scene manager.
    void startGame(std::int64_t ante, std::int64_t minBuyIn, std::int64_t maxBuyIn);

    std::int64_t getAnte() const { return ante; }
    std::int64_t getMinBuyIn() const { return minBuyIn; }
    std::int64_t getMaxBuyIn() const { return maxBuyIn; }
    RulesPopupCreateFn getRulesPopupCreateFn() const { return rulesPopupCreateFn; }
    AudioManager& getAudioManager() { return audio; }

protected:
    RulesPopupCreateFn rulesPopupCreateFn = nullptr;

private:
    AudioManager audio;
    std::int64_t ante = 0;
    std::int64_t minBuyIn = 0;
    std::int64_t maxBuyIn = 0;
};
