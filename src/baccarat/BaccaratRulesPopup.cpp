#include "baccarat/BaccaratRulesPopup.h"

#include "baccarat/BaccaratThirdCardTable.h"
#include "engine/ui/ScrollView.h"
#include "platform/LocalizedString.h"
#include "shell/TableSettings.h"

namespace Baccarat {

namespace {

// The paragraphs are English only; the titles go through the localisation table.
constexpr const char* GAME_FLOW_TEXTS[] = {
    "The game begins by placing a bet on the \"Player\", the \"Banker\" or on a tie between the two.",
    "Two cards are then dealt to both the Player and the Banker. A hand's score is equal to the right-most digit "
    "of their total value (note that an Ace has a value of 1 and a 10 or face card has a value of 0). So as an "
    "example, a 7 and a 9 would have a total value of 16 and the hand's score would be 6.",
    "Under certain conditions a third card may be dealt to the Player and / or Banker (see \"The Third Card\").",
    "The Player or the Banker will win based on which has the higher score. Bets placed on the Player will be paid "
    "out 1 to 1, bets placed on the Banker will be paid out 19 to 20 and bets placed on a tie are paid out 8 to 1. "
    "Non-winning ties will push.",
};

// Say how the table's shoe is made up, one key per shoe choice.
constexpr const char* DECK_NOTE_KEY = ".RULES_DECK_NOTE_SINGLE";
constexpr const char* SHOE_NOTE_KEY = ".RULES_DECK_NOTE_SHOE";

constexpr const char* THIRD_CARD_TEXTS[] = {
    "Under the following conditions a third card may be dealt to the Player and / or Banker:",
    "* If the Player or Banker has a score of an 8 or a 9 they both stand and the other third-card conditions are "
    "ignored.",
    "* The Player will only hit if the Player's score is less than or equal to 5.",
    "* If the Player stands, the Banker will hit if the Banker's score is less than or equal to 5.",
    "* If the Player hits, the Banker will hit (H) or stand (S) based on the following chart:",
};

}  // namespace

BaccaratRulesPopup* BaccaratRulesPopup::create() { return engine::createAutoreleased<BaccaratRulesPopup>(); }

bool BaccaratRulesPopup::init() {
    if (!RulesPopup::init()) return false;
    addTitleElement(LocalizedString(".GameFlow"));
    for (const char* text : GAME_FLOW_TEXTS)
        addTextElement(text);
    addTextElement(
        LocalizedString(TableSettings::shoe() == eShoeChoice::EIGHT_DECK_SHOE ? SHOE_NOTE_KEY : DECK_NOTE_KEY));
    addTitleElement(LocalizedString(".TheThirdCard"));
    for (const char* text : THIRD_CARD_TEXTS)
        addTextElement(text);
    addTitleElement(LocalizedString(".BaccaratDrawingRules"));

    const float width = 0.6f * getScrollView()->getContentSize().width;
    BaccaratThirdCardTable* chart = BaccaratThirdCardTable::create(
        width, (width / BaccaratThirdCardTable::NUMBER_OF_COLUMNS) * BaccaratThirdCardTable::NUMBER_OF_ROWS);
    return addNodeElement(chart);
}

}  // namespace Baccarat
