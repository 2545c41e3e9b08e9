// The text of "savedata.dat": key=value lines in a fixed order, and the line rules
// that read them back into the player record. No files are touched here.
#pragma once

#include <string>
#include <string_view>

class GWUserData;
class SaveFileSettings;

namespace SaveFileFormat {

// Longest piece of a line read at once; longer lines arrive in pieces, each read as a line.
inline constexpr std::size_t LINE_PIECE_LENGTH = 1022;

// Every line of the save file, in order, each ending in a line feed; a dealt hand's owed credit and
// winnings are written as paid.
std::string formatSaveText(const GWUserData& record, const SaveFileSettings& settings);

enum class Keys {
    All,    // everything, handing the settings to `settings`
    Watch,  // the chip, ticket and statistic keys and the first two dates only
};

// Applies each known line of `text` to `record` (and, for Keys::All, to `settings`
// when it is not null). Without a "tableChips" line, tableChips becomes the balance.
void applySaveText(std::string_view text, GWUserData& record, SaveFileSettings* settings, Keys keys);

}  // namespace SaveFileFormat
