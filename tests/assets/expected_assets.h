// Every asset name the game asks for, collected by hand from the screens, widgets and
// modules that load them. Kept apart from artgen's own lists on purpose: a picture or
// sound that artgen forgets must show up here as missing.
#pragma once

#include <string>
#include <vector>

namespace expected_assets {

// Pictures named literally by the screens (cards come from cardPictures()).
// Packed name lists, kept out of the formatter.
// clang-format off
inline const std::vector<std::string> kPictures = {
    // splash, backgrounds, logos
    "DMCsplash.png", "DMCsplashLogo.png", "background.png", "gameLogo.png", "dunmoorWhiteCornerLogo.png",
    "blank.png", "blank3.png",
    // main menu and its tables
    "main_tableTokyoGrift.png", "main_tableTruckStop.png", "main_tableGrandCorner.png",
    "main_tableUnderTheSea.png", "main_tableKremlin.png", "main_tablePTomb.png", "main_tablePalasade.png",
    "main_tableBazaar.png", "main_tableLocked.png", "main_tableInfo.png", "main_tableInfoChip.png",
    // header and footer bars
    "main_navCoin.png", "main_navCorner.png", "main_navLeftGetMore.png", "main_navRightCorner.png",
    "main_navRightExit.png", "main_navRightInfo.png", "main_navRightOptions.png", "main_navRightShop.png",
    "main_navTicket.png", "main_MGButt.png", "main_MGScratch.png", "main_MGWheel.png", "main_MGticket.png",
    // popups and message boxes
    "popUpBottomFrameRepeat.png", "popUpTopFrameRepeat.png", "popUpCloseButton.png", "popUpFadedGreenButton.png",
    "popUpGreenButton.png", "popUpNameZone.png", "promptWinAmtHolder.png", "promptWordHolder.png",
    "promptWordHolderShadow.png", "storeChipSymbol.png", "storeSymbolFree.png", "storeWhiteMoneyHolder.png",
    "optionsButton.png",
    // Baccarat table and betting bar
    "mainGame_betHolder.png", "mainGame_betHolderDisabled.png", "mainGame_betHolderEnabled.png",
    "mainGame_betZoneLeftSelected.png", "mainGame_betZoneMiddleSelected.png", "mainGame_betZoneRightSelected.png",
    "mainGame_bottomBlueChip.png", "mainGame_bottomGreenChip.png", "mainGame_bottomRedChip.png",
    "mainGame_bottomYellowChip.png", "mainGame_bottomRoundButt.png", "mainGame_bottomSquareButt.png",
    "mainGame_handValueBackdrop.png", "mainGame_handValueWinBackdrop.png", "mainGame_markerB.png",
    "mainGame_markerP.png", "mainGame_tableNoteBanker.png", "mainGame_tableNoteBankerWin.png",
    "mainGame_tableNotePlayer.png", "mainGame_tableNotePlayerWin.png", "mainGame_tableNoteTie.png",
    "mainGame_tableNoteTieWin.png", "mainGame_winHolder.png", "mainGame_winnerTag.png", "mainGame_xTag.png",
    // win popup
    "textBigWin.png", "textPlayAgain.png", "textSoClose.png", "textWinner.png",
    // lucky wheel, with the pictures of its alternative prize table
    "wheel_goldHolder.png", "wheel_middleZone.png", "wheel_wheel.png", "wheel_winnerHolder.png",
    "miniGame_bottomSquareButtBlack.png", "100.png", "200.png", "500.png", "700.png", "1000.png", "2500.png",
    "x2Multi.png", "x3spintoken.png",
    // lucky scratch card
    "luckyScratch_butt_ScratchAgain.png", "luckyScratch_dottedSection.png", "luckyScratch_holder.png",
    "luckyScratch_logo.png", "luckyScratch_scratchZone.png", "luckyScratch_scratchZoneShadow.png",
    "luckyScratch_scratchZoneWords.png",
    "luckyScratch_underScratch.png", "luckyScratch_waves.png",
};

// Every card picture a card view can ask for, by the card naming rule, in both art sets.
inline std::vector<std::string> cardPictures() {
    const char* const values[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    const char* const suits[] = {"club", "diamond", "heart", "spade"};
    std::vector<std::string> names;
    for (const std::string prefix : {"", "altCards/"}) {
        for (const char* suit : suits) {
            for (const char* value : values) {
                names.push_back(prefix + suit + value + ".png");
            }
        }
        for (const char* name : {"joker1.png", "joker2.png", "back00.png", "cardShadow.png", "wildBlack.png",
                                 "wildRed.png"}) {
            names.push_back(prefix + name);
        }
    }
    return names;
}

inline const std::vector<std::string> kSounds = {
    "chipsHandle1.wav", "chipsHandle3.wav", "chipsHandle4.wav", "chipsStack1.wav", "chipsStack3.wav",
    "chipsStack4.wav", "chipsStack5.wav", "chipsStack6.wav", "Error40.wav", "Error41.wav", "cardPlace2.wav",
    "cardPlace3.wav", "cardPlace4.wav", "cardSlide1.wav", "cardSlide2.wav", "cardSlide3.wav", "cardSlide4.wav",
    "cardSlide5.wav", "cardSlide6.wav", "cardSlide7.wav", "cardSlide8.wav", "aww1.wav", "aww2.wav", "aww3.wav",
    "applause1.wav", "applause2.wav", "applause3.wav", "Press_button.wav", "Release_button.wav",
    "Press_button_alt.wav", "Release_button_alt.wav", "table_selected.wav", "slot_beep.wav", "Win.wav",
    "playAgain.wav", "winner.wav",
};

inline const std::vector<std::string> kFonts = {
    "fonts/OpenSans-Regular.ttf", "fonts/OpenSans-Semibold.ttf", "fonts/OpenSans-Bold.ttf",
    "fonts/OpenSans-ExtraBold.ttf", "fonts/Lobster-Regular.ttf", "fonts/Pricedown.ttf",
    // found through the bare "fonts" folders: the labelled menus' default and the text styles' faces
    "faktos.ttf", "OpenSans-Regular.ttf", "OpenSans-Semibold.ttf", "OpenSans-Bold.ttf", "OpenSans-ExtraBold.ttf",
};

// Text assets read whole by name.
inline const std::vector<std::string> kTextFiles = {
    "languages/Localized_en", "shaders/Shadow.fsh", "shaders/GWVerticalGradient.fsh",
};
// clang-format on

}  // namespace expected_assets
