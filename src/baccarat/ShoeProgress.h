// The eight-deck table's unfinished shoe and the results of its hands, kept in a file of their
// own in the save folder so that a restart goes on with the same shoe and the same roads. The
// save file is not touched. A file that does not read as a shoe is ignored (a fresh shoe follows).
#pragma once

#include "baccarat/CasinoShoe.h"
#include "baccarat/ScoreboardRoads.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Baccarat {

struct ShoeProgress {
    CasinoShoe shoe;
    std::vector<HandResult> results;
};

namespace ShoeProgressFile {

inline constexpr const char* FILE_NAME = "shoe.txt";

// "decks=8", "hands=N", "cards=" card numbers from the top down and "results=" the hands'
// encoded results, comma separated, one line each.
std::string format(const ShoeProgress& progress);
std::optional<ShoeProgress> parse(std::string_view text);

// The file in the writable folder.
std::string path();
// Replaces the file whole; false, with a line on stdout, when it cannot be written.
bool save(const ShoeProgress& progress);
std::optional<ShoeProgress> load();

}  // namespace ShoeProgressFile

}  // namespace Baccarat
