// The deal speed index and its three pause values, with their limits.
#include "cards/ModuleCards.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "framework/GWModuleFramework.h"

namespace {

// Both setters and the indexed getter rely on this test to stay inside the three-element array.
bool validSpeed(int index) { return index >= 0 && index < ModuleCards::NUMBER_OF_DEAL_SPEEDS; }

}  // namespace

ModuleCards::ModuleCards() {
    setName(MODULE_NAME);
    // Gives 0.2, 0.15 and 0.1 seconds for Normal, Fast and Faster: the base plus two, one and no
    // steps.
    setDealSpeedValues(0.1f, 0.05f);
    resetDealSpeed();
    AudioManager* audio = AudioManager::getInstance();
    // Without an audio manager the module is still complete; its name and speeds are set before
    // this point.
    if (audio == nullptr) return;
    audio->addSoundGroup("Card Place", {"cardPlace2.wav", "cardPlace3.wav", "cardPlace4.wav"});
    audio->addSoundGroup("Card Slide", {"cardSlide1.wav", "cardSlide2.wav", "cardSlide3.wav", "cardSlide4.wav",
                                        "cardSlide5.wav", "cardSlide6.wav", "cardSlide7.wav", "cardSlide8.wav"});
}

ModuleCards* ModuleCards::create() { return createModule<ModuleCards>(); }

int ModuleCards::registeredDealSpeedIndex() {
    // The cast gives null both when nothing is registered under the name and when the registered
    // module has another type, so either case falls back to Normal.
    const auto* cards = dynamic_cast<const ModuleCards*>(GWModuleFramework::sharedFramework()->getModule(MODULE_NAME));
    return cards != nullptr ? cards->getDealSpeedIndex() : CARD_DEAL_SPEED_NORMAL;
}

bool ModuleCards::setDealSpeedIndex(int index) {
    if (!validSpeed(index)) return false;
    dealSpeedIndex = index;
    return true;
}

int ModuleCards::increaseDealSpeed() {
    if (dealSpeedIndex < NUMBER_OF_DEAL_SPEEDS - 1) ++dealSpeedIndex;
    return dealSpeedIndex;
}

int ModuleCards::decreaseDealSpeed() {
    if (dealSpeedIndex > 0) --dealSpeedIndex;
    return dealSpeedIndex;
}

int ModuleCards::incrementDealSpeedIndex() {
    dealSpeedIndex = (dealSpeedIndex + 1) % NUMBER_OF_DEAL_SPEEDS;
    return dealSpeedIndex;
}

int ModuleCards::decrementDealSpeedIndex() {
    // Adding 2 instead of subtracting 1 keeps the dividend from going negative: from index 0, (0 +
    // 3 - 1) % 3 is 2, while -1 % 3 would be -1 in C++.
    dealSpeedIndex = (dealSpeedIndex + NUMBER_OF_DEAL_SPEEDS - 1) % NUMBER_OF_DEAL_SPEEDS;
    return dealSpeedIndex;
}

float ModuleCards::getDealSpeedValue(int index) const { return validSpeed(index) ? dealSpeedValues[index] : 0.0f; }

bool ModuleCards::setDealSpeedValue(int index, float seconds) {
    // NaN passes every comparison and would stall each timing that derives from it.
    if (!validSpeed(index) || !std::isfinite(seconds) || seconds < 0) return false;
    // Negative zero gets past the test above, because -0 < 0 is false.
    dealSpeedValues[index] = seconds > 0 ? seconds : 0.0f;  // no -0
    return true;
}

bool ModuleCards::setDealSpeedValues(float base, float step) {
    // All checks come before the loop, so a refused call leaves the three old values in place. A
    // negative step is accepted: base 0.1 with step -0.1 gives 0, 0 and 0.1.
    if (!std::isfinite(base) || !std::isfinite(step) || base < 0) return false;
    for (int i = 0; i < NUMBER_OF_DEAL_SPEEDS; ++i) {
        const float value = base + static_cast<float>(NUMBER_OF_DEAL_SPEEDS - 1 - i) * step;
        dealSpeedValues[i] = value > 0 ? value : 0.0f;
    }
    return true;
}
