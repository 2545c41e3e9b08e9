/*
 * Sends key presses to an open table and checks the zone, stake, state, sounds and scene that
 * follow. Digits choose zones, letters choose chips, space and return both deal and play again,
 * and the back key leaves for the main menu. Keys have to obey the same limits as taps, so one
 * test compares the two directly.
 */
#include "TableFixture.h"
#include "engine/input/EventListener.h"
#include "shell/MainMenuScene.h"

using namespace Baccarat;

namespace {

class TableKeys : public TableFixture {};

}  // namespace

TEST_F(TableKeys, NumberKeysChooseTheZonesAndLetterKeysTheChips) {
    ASSERT_NE(openTable(10, 5000), nullptr);
    const char zoneKeys[] = {'1', '2', '3'};
    for (int zone = 0; zone < GameplayScene::NUMBER_OF_ZONES; ++zone) {
        key(zoneKeys[zone]);
        EXPECT_EQ(table->getSelectedZone(), zone);
    }
    const char chipKeys[] = {'q', 'w', 'e', 'r'};
    // These are 1, 5, 20 and 100 times the minimum of 10, and the balance of 5000 covers even the
    // largest, so no key is refused.
    const std::int64_t amounts[] = {10, 50, 200, 1000};
    for (int chip = 0; chip < DMCBettingBar::NUMBER_OF_BET_BUTTONS; ++chip) {
        key(chipKeys[chip]);
        EXPECT_EQ(table->getStake(), amounts[chip]);
    }
}

TEST_F(TableKeys, AKeyMakesTheSameSoundsAndChecksAsATap) {
    ASSERT_NE(openTable(10, 30), nullptr);
    tap(table->getZoneButton(BET_ZONE_PLAYER));
    const std::vector<std::string> tapped = played();
    key('3');
    const std::vector<std::string> all = played();
    // The sound list keeps growing, so what the key added is the part after the tap's entries.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(tapped.size()), all.end()), tapped);
    EXPECT_FALSE(tapped.empty());

    // The 50 chip is more than the balance: refused by key as by tap.
    key('w');
    EXPECT_EQ(table->getStake(), 10);
}

TEST_F(TableKeys, SpaceDealsThenPlaysAgainAndReturnDoesTheSame) {
    ASSERT_NE(openTable(10, 500), nullptr);
    key('1');
    // The second pass needs no new zone key: playing again returns to betting with the zone still
    // chosen.
    for (int space : {' ', '\r'}) {
        SCOPED_TRACE(space);
        key(space);
        EXPECT_EQ(table->getState(), eTableState::DEALING);
        key(space);  // ignored while dealing: one stake only
        EXPECT_EQ(table->getHand().stake(), table->getStake());
        playUntilResult();
        key(space);
        EXPECT_EQ(table->getState(), eTableState::BETTING);
    }
}

TEST_F(TableKeys, EscapeIsBackInEveryState) {
    struct Case {
        const char* name;
        bool chooseZone;
        bool deal;
    };
    const Case cases[] = {{"no zone yet", false, false}, {"betting", true, false}, {"dealing", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh table because the back key has left the previous one.
        ASSERT_NE(openTable(10, 500), nullptr);
        if (c.chooseZone) key('1');
        if (c.deal) key(' ');
        key(engine::KEY_BACK);
        EXPECT_NE(dynamic_cast<MainMenuScene*>(GWSceneManager::sharedSceneManager()->currentScene()), nullptr);
    }
}
