// The main menu's view: the felt, the header and footer bars, the title and the strip of eight
// table cards, locked and unlocked from the chips won at the tables. The class operations are the
// table catalogue and its unlock rule, usable without any screen. The view follows the balance
// while it is on screen; it keeps nothing between visits.
#pragma once

#include "framework/GWView.h"
#include "shell/GWUserData.h"

#include <string>
#include <vector>

namespace engine {
class ColorLayer;
class LayoutBox;
class Node;
class Ref;
class ScrollView;
class Sprite;
enum class TouchEventType;
}  // namespace engine
class FooterBar;
class GWButton;
class HeaderBar;
class OVLabel;

class MainMenuView : public GWView, public GWUserDataChipsListener {
public:
    static constexpr int numberOfTables = 8;
    static const char* const tableNames[numberOfTables];
    static const char* const tableImageFileNames[numberOfTables];

    // Stakes of table `index` (0 to 7): 10^i, 10^(i+1) and 10^(i+3); 0 outside.
    static long long getTableAnte(int index);
    static long long getTableMinimumBet(int index);
    static long long getTableMaximumBet(int index);
    // tableChips needed to unlock the table: 0 for the first, else its maximum bet.
    static long long getTableUnlockThreshold(int index);

    static int getCurrentUnlockedTableIndex();
    // The unlock threshold of the next locked table, or 0 when all are unlocked.
    static long long getChipsNeededForNextTable();
    static std::string getCurrentUnlockedTableName();
    // Picture of the table after the current unlocked one, "" after the last.
    static std::string getNextUnlockedTableFileName();

    static MainMenuView* create();
    // Unregisters the chips listener even when the scene's clear never ran.
    ~MainMenuView() override;
    bool init() override;
    // Removes every registration of this view from the chips listeners.
    void clearView() override;
    void onUserDataChipsUpdated(long long oldChips, long long newChips) override;

    // Plates enabled and pictures shown for unlocked tables, pictures half faded for tables the
    // balance cannot enter, locks on locked tables.
    void updateTableButtons();
    // Enters table `index` when the balance covers its minimum bet; otherwise says so. Out-of-range
    // indices are ignored.
    void onTableButtonPressed(engine::Node* node, int index);
    // A drag along the strip disables the table buttons so a swipe never enters a table; the touch's
    // end restores them.
    void tableTouchEvent(engine::Ref* sender, engine::TouchEventType type);

    const std::vector<GWButton*>& getPlateButtons() const { return plateButtons; }
    const std::vector<GWButton*>& getPictureButtons() const { return pictureButtons; }
    const std::vector<engine::Sprite*>& getLockSprites() const { return lockSprites; }

    engine::ScrollView* getTableScrollView() const { return tableScrollView; }
    HeaderBar* getHeaderBar() const { return headerBar; }
    FooterBar* getFooterBar() const { return footerBar; }

private:
    void buildTitle(float windowWidth, float windowHeight);
    void buildTableStrip(float windowWidth, float windowHeight);
    // One table's plate with its picture, lock and stake lines; placed in the strip afterwards.
    void buildTableCard(int index, int fontSize);
    void setTableButtonsEnabled(bool enabled);

    engine::Sprite* backgroundSprite = nullptr;
    HeaderBar* headerBar = nullptr;
    FooterBar* footerBar = nullptr;
    OVLabel* titleLabels[3] = {nullptr, nullptr, nullptr};
    engine::ScrollView* tableScrollView = nullptr;
    engine::LayoutBox* tableLayout = nullptr;
    engine::ColorLayer* tableBackdrop = nullptr;
    std::vector<GWButton*> plateButtons;
    std::vector<GWButton*> pictureButtons;
    std::vector<engine::Sprite*> lockSprites;
};
