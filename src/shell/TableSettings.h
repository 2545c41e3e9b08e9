// The tables' own settings, kept in "tablesettings.txt" in the save folder apart from the save
// file (whose format stays as it is): which shoe the table deals from. Read from the file on
// first use; a missing or unreadable file means the one-deck default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class eShoeChoice {
    ONE_DECK,         // one deck, shuffled before every hand
    EIGHT_DECK_SHOE,  // eight decks dealt down to the cut card
};

namespace TableSettings {

inline constexpr const char* FILE_NAME = "tablesettings.txt";

// "shoe=1" or "shoe=8", a line each.
std::string format(eShoeChoice shoe);
std::optional<eShoeChoice> parseShoe(std::string_view text);

eShoeChoice shoe();
// Stores the choice and writes the file; false, with a line on stdout, when it cannot be written
// (the choice holds for this run all the same).
bool setShoe(eShoeChoice shoe);
// Forgets what was read, so the next shoe() reads the file again (a new save folder, a test).
void reload();

}  // namespace TableSettings
