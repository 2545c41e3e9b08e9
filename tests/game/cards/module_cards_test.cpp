/*
 * Pins down what ModuleCards guarantees: its defaults, the three deal speed times, stepping
 * through the speed index, and the card sounds it registers. Each test builds its own module, so
 * no speed setting carries over from one to the next. The audio manager is the one shared
 * dependency: it is reached through a global instance, and constructing a module must work with or
 * without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "audio/AudioManager.h"
#include "cards/ModuleCards.h"

namespace {

// Reads all three speeds at once, so a test also notices when a setter changes an entry it should
// have left alone.
void expectValues(const ModuleCards& cards, float normal, float fast, float faster) {
    EXPECT_FLOAT_EQ(cards.getDealSpeedValue(0), normal);
    EXPECT_FLOAT_EQ(cards.getDealSpeedValue(1), fast);
    EXPECT_FLOAT_EQ(cards.getDealSpeedValue(CARD_DEAL_SPEED_FASTER), faster);
}

TEST(ModuleCards, ConstructionNamesSetsValuesAndRegistersCardSounds) {
    // The manager must exist before the module is created, because construction is when the sound
    // groups are registered.
    AudioManager audio;
    std::unique_ptr<ModuleCards> cards(ModuleCards::create());
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->getName(), "Cards");
    EXPECT_EQ(cards->getResourcePath("Medium"), "CardResources/Medium");
    EXPECT_EQ(cards->getDealSpeedIndex(), 0);
    expectValues(*cards, 0.2f, 0.15f, 0.1f);

    const SoundGroup* place = audio.getSoundGroup("Card Place");
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->numberOfSounds(), 3);
    EXPECT_STREQ(place->getSound(0), "cardPlace2.wav");
    EXPECT_STREQ(place->getSound(2), "cardPlace4.wav");
    const SoundGroup* slide = audio.getSoundGroup("card slide");
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->numberOfSounds(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(slide->getSound(i), "cardSlide" + std::to_string(i + 1) + ".wav");
}

TEST(ModuleCards, DealSpeedValues) {
    ModuleCards cards;
    // The base is the fastest time and each slower speed adds one step: 0.175, then 0.175 + 0.15 =
    // 0.325, then 0.475.
    EXPECT_TRUE(cards.setDealSpeedValues(0.175f, 0.15f));
    expectValues(cards, 0.475f, 0.325f, 0.175f);
    // A negative step is accepted, but times below zero are raised to zero: 0.1 - 0.4 and 0.1 -
    // 0.2 both become 0.
    EXPECT_TRUE(cards.setDealSpeedValues(0.1f, -0.2f));
    expectValues(cards, 0.0f, 0.0f, 0.1f);
    EXPECT_FALSE(cards.setDealSpeedValues(-1, 1));
    expectValues(cards, 0.0f, 0.0f, 0.1f);

    EXPECT_TRUE(cards.setDealSpeedValue(CARD_DEAL_SPEED_FAST, 0.3f));
    EXPECT_FALSE(cards.setDealSpeedValue(1, -0.1f));
    EXPECT_FALSE(cards.setDealSpeedValue(3, 0.5f));
    EXPECT_FALSE(cards.setDealSpeedValue(-1, 0.5f));
    EXPECT_FLOAT_EQ(cards.getDealSpeedValue(1), 0.3f);
    // An index outside 0 to 2 reads as zero.
    EXPECT_EQ(cards.getDealSpeedValue(3), 0.0f);
    EXPECT_EQ(cards.getDealSpeedValue(-1), 0.0f);
    cards.setDealSpeed(1);
    EXPECT_FLOAT_EQ(cards.getDealSpeedValue(), 0.3f);
}

TEST(ModuleCards, DealSpeedSettersRefuseValuesThatAreNotTimes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    ModuleCards cards;
    ASSERT_TRUE(cards.setDealSpeedValues(0.175f, 0.15f));
    const struct {
        float base, step;
    } pairs[] = {{nan, 0.1f}, {0.1f, nan}, {infinity, 0.1f}, {0.1f, infinity}, {0.1f, -infinity}, {-0.5f, 0.1f}};
    for (const auto& p : pairs) {
        EXPECT_FALSE(cards.setDealSpeedValues(p.base, p.step)) << p.base << " " << p.step;
        // A refused pair must leave all three times untouched. A step of minus infinity matters
        // here, since raising negative results to zero would hide it.
        expectValues(cards, 0.475f, 0.325f, 0.175f);
    }
    for (const float seconds : {nan, -nan, infinity, -infinity, -0.001f}) {
        EXPECT_FALSE(cards.setDealSpeedValue(0, seconds)) << seconds;
        EXPECT_FLOAT_EQ(cards.getDealSpeedValue(0), 0.475f) << seconds;
    }
    EXPECT_TRUE(cards.setDealSpeedValue(0, -0.0f));
    // Negative zero passes a "below zero" check and compares equal to zero, so only the sign bit
    // shows that it was stored as plain zero.
    EXPECT_FALSE(std::signbit(cards.getDealSpeedValue(0)));
}

TEST(ModuleCards, DealSpeedIndexSteps) {
    ModuleCards cards;
    EXPECT_FALSE(cards.setDealSpeed(3));
    EXPECT_FALSE(cards.setDealSpeedIndex(-1));
    EXPECT_EQ(cards.getDealSpeed(), 0);
    EXPECT_EQ(cards.decreaseDealSpeed(), 0);
    EXPECT_EQ(cards.increaseDealSpeed(), 1);
    EXPECT_EQ(cards.increaseDealSpeed(), 2);
    // Increase and decrease stop at the ends, while increment and decrement wrap around: 2 goes to
    // 0 and 0 goes back to 2.
    EXPECT_EQ(cards.increaseDealSpeed(), 2);
    EXPECT_EQ(cards.incrementDealSpeedIndex(), 0);
    EXPECT_EQ(cards.decrementDealSpeedIndex(), 2);
    EXPECT_EQ(cards.decrementDealSpeedIndex(), 1);
    EXPECT_TRUE(cards.setDealSpeed(2));
    cards.resetDealSpeed();
    EXPECT_EQ(cards.getDealSpeedIndex(), 0);
}

TEST(ModuleCards, WithoutASharedAudioManagerNoSoundsAreRegistered) {
    ASSERT_EQ(AudioManager::getInstance(), nullptr);
    ModuleCards cards;
    EXPECT_EQ(cards.getName(), "Cards");
}

}  // namespace
