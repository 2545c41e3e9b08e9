/*
 * Fills the rules popup with titles, paragraphs and the banker's drawing chart, top to bottom in
 * the order of the calls in init. The texts are looked up by localisation key, and one paragraph
 * depends on the table's shoe setting.
 */
#include "baccarat/BaccaratRulesPopup.h"

#include "baccarat/BaccaratThirdCardTable.h"
#include "engine/ui/ScrollView.h"
#include "platform/LocalizedString.h"
#include "shell/TableSettings.h"

namespace Baccarat {

namespace {

// The paragraphs' keys; the texts are in the localisation files like the titles.
constexpr const char* GAME_FLOW_TEXTS[] = {".RULES_FLOW_BETS", ".RULES_FLOW_SCORE", ".RULES_FLOW_THIRD",
                                           ".RULES_FLOW_PAYOUTS"};

// Say how the table's shoe is made up, one key per shoe choice.
constexpr const char* DECK_NOTE_KEY = ".RULES_DECK_NOTE_SINGLE";
constexpr const char* SHOE_NOTE_KEY = ".RULES_DECK_NOTE_SHOE";

constexpr const char* THIRD_CARD_TEXTS[] = {".RULES_THIRD_INTRO", ".RULES_THIRD_NATURAL", ".RULES_THIRD_PLAYER",
                                            ".RULES_THIRD_BANKER_STANDS", ".RULES_THIRD_BANKER_CHART"};

}  // namespace

BaccaratRulesPopup* BaccaratRulesPopup::create() { return engine::createAutoreleased<BaccaratRulesPopup>(); }

bool BaccaratRulesPopup::init() {
    if (!RulesPopup::init()) return false;
    addTitleElement(LocalizedString(".GameFlow"));
    for (const char* text : GAME_FLOW_TEXTS)
        addTextElement(LocalizedString(text));
    // Read once while the popup is built. Any choice other than the eight-deck shoe gets the
    // single-deck note.
    addTextElement(
        LocalizedString(TableSettings::shoe() == eShoeChoice::EIGHT_DECK_SHOE ? SHOE_NOTE_KEY : DECK_NOTE_KEY));
    addTitleElement(LocalizedString(".TheThirdCard"));
    for (const char* text : THIRD_CARD_TEXTS)
        addTextElement(LocalizedString(text));
    addTitleElement(LocalizedString(".BaccaratDrawingRules"));

    // The chart takes 60% of the content width, and its height follows from the 10 x 8 data cells,
    // without the title row and column: a content width of 500 gives 300 by 300 / 10 * 8 = 240.
    const float width = 0.6f * getScrollView()->getContentSize().width;
    BaccaratThirdCardTable* chart = BaccaratThirdCardTable::create(
        width, (width / BaccaratThirdCardTable::NUMBER_OF_COLUMNS) * BaccaratThirdCardTable::NUMBER_OF_ROWS);
    return addNodeElement(chart);
}

}  // namespace Baccarat
