/*
 * Works out each table's stakes and unlock state from its index, and turns presses on the table
 * cards into games. Two balances are read from GWUserData: tableChips decides which tables are
 * unlocked, chips decides which the player can afford. updateTableButtons puts both results on the
 * three button and sprite lists, which must be filled first and share one index per table. A drag
 * switches the buttons off and the end of the touch runs updateTableButtons again.
 */
#include "shell/MainMenuView.h"

#include "shell/GWUserData.h"

#include "audio/AudioManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "framework/GWModuleFramework.h"
#include "platform/GWScreenSize.h"
#include "shell/HeaderBar.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"

#include <cmath>

const char* const MainMenuView::tableNames[numberOfTables] = {
    "Tokyo Grift",       "Truck Stop",     "Grand Corner Casino", "Under the Sea",
    "Cold Hard Kremlin", "Pharaoh's Tomb", "Casa del Ridotto",    "The Bazaar",
};

// Entry i belongs to tableNames[i], so a change of order in one array must be made in the other.
const char* const MainMenuView::tableImageFileNames[numberOfTables] = {
    "main_tableTokyoGrift.png", "main_tableTruckStop.png", "main_tableGrandCorner.png", "main_tableUnderTheSea.png",
    "main_tableKremlin.png",    "main_tablePTomb.png",     "main_tablePalasade.png",    "main_tableBazaar.png",
};

namespace {

bool isTableIndex(int index) { return index >= 0 && index < MainMenuView::numberOfTables; }

// Needs 64 bits: table 7's maximum bet is 10^(7+3) = 10,000,000,000.
long long tablePower(int index, int offset) {
    if (!isTableIndex(index)) return 0;
    return static_cast<long long>(std::pow(10.0, index + offset));
}

// Does nothing while no header bar exists.
void openChipsStore() {
    if (HeaderBar* bar = HeaderBar::getCurrentInstance()) bar->onGetChipsPressed();
}

void showNotEnoughChips() {
    const GWMessageBoxButtonInfo close{"Close", nullptr, true};
    const GWMessageBoxButtonInfo getChips{"Get Chips", engine::CallFunc::create(openChipsStore), false};
    GWMessageBox::show("Not Enough Chips!", "You do not have enough chips to enter this table.", &close, &getChips,
                       nullptr);
}

}  // namespace

long long MainMenuView::getTableAnte(int index) { return tablePower(index, 0); }

long long MainMenuView::getTableMinimumBet(int index) { return tablePower(index, 1); }

long long MainMenuView::getTableMaximumBet(int index) { return tablePower(index, 3); }

long long MainMenuView::getTableUnlockThreshold(int index) { return index == 0 ? 0 : getTableMaximumBet(index); }

// Thresholds rise with the index, so the last one reached wins: 250,000 won passes 10,000 and
// 100,000 but not 1,000,000, giving table 2.
int MainMenuView::getCurrentUnlockedTableIndex() {
    long long won = GWUserData::sharedUserData()->tableChips;
    int unlocked = 0;
    for (int i = 1; i < numberOfTables; ++i) {
        if (won >= getTableUnlockThreshold(i)) unlocked = i;
    }
    return unlocked;
}

long long MainMenuView::getChipsNeededForNextTable() {
    long long won = GWUserData::sharedUserData()->tableChips;
    for (int i = 1; i < numberOfTables; ++i) {
        // The answer is the whole threshold, not the chips still missing: with 250,000 won it is
        // 1,000,000.
        if (getTableUnlockThreshold(i) > won) return getTableUnlockThreshold(i);
    }
    return 0;
}

std::string MainMenuView::getCurrentUnlockedTableName() { return tableNames[getCurrentUnlockedTableIndex()]; }

std::string MainMenuView::getNextUnlockedTableFileName() {
    int next = getCurrentUnlockedTableIndex() + 1;
    return isTableIndex(next) ? tableImageFileNames[next] : "";
}

void MainMenuView::updateTableButtons() {
    const int unlockedIndex = getCurrentUnlockedTableIndex();
    const long long chips = GWUserData::sharedUserData()->chips;
    for (size_t i = 0; i < plateButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool unlocked = index == 0 || unlockedIndex >= index;
        plateButtons[i]->setEnabled(unlocked);
        // Undoes the switch-off made by a drag; a locked table's picture is hidden just below
        // instead of disabled.
        pictureButtons[i]->setEnabled(true);
        // With 500 chips tables 0 and 1 (minimum bets 10 and 100) stay opaque and table 2 (1,000)
        // fades. A faded picture still takes presses, which lead to the not-enough-chips box.
        pictureButtons[i]->setButtonOpacity(chips < getTableMinimumBet(index) ? 128 : 255);
        pictureButtons[i]->setVisible(unlocked);
        lockSprites[i]->setVisible(!unlocked);
    }
}

// The pictures go with the plates: a swipe that ends over a picture must not enter its table either.
void MainMenuView::setTableButtonsEnabled(bool enabled) {
    for (GWButton* plate : plateButtons)
        plate->setEnabled(enabled);
    for (GWButton* picture : pictureButtons)
        picture->setEnabled(enabled);
}

void MainMenuView::onTableButtonPressed(engine::Node* /*node*/, int index) {
    if (index < 0 || index >= static_cast<int>(plateButtons.size())) return;
    if (GWUserData::sharedUserData()->chips < getTableMinimumBet(index)) {
        showNotEnoughChips();
        return;
    }
    // Without a game module the press has no effect, and no sound is played.
    GWModuleGame* game = GWModuleFramework::sharedFramework()->getGameModule();
    if (game == nullptr) return;
    game->startGame(getTableAnte(index), getTableMinimumBet(index), getTableMaximumBet(index));
    if (AudioManager* audio = AudioManager::getInstance()) audio->playSound("table_selected.wav");
}

void MainMenuView::tableTouchEvent(engine::Ref* /*sender*/, engine::TouchEventType type) {
    if (type == engine::TouchEventType::Moved) {
        // Straight-line distance from where the touch began, so small finger jitter still counts
        // as a press. Moving back to the start does not switch the buttons on again.
        const engine::Vec2 travel = tableScrollView->getTouchMovePosition() - tableScrollView->getTouchBeganPosition();
        if (travel.length() > GWHelperFunctions::dynamicSize(15)) setTableButtonsEnabled(false);
    } else if (type == engine::TouchEventType::Ended || type == engine::TouchEventType::Canceled) {
        // A cancelled swipe ends too, or the tables would stay dead until the next touch.
        updateTableButtons();
    }
}
