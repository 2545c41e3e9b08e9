/*
 * Keeps the shoe choice in memory and in a small text file of its own. shoe fills the in-memory
 * choice on first use, setShoe replaces it and rewrites the file, and reload empties it.
 */
#include "shell/TableSettings.h"

#include "engine/files/FileUtils.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace TableSettings {

namespace {

constexpr std::string_view SHOE_KEY = "shoe=";

// An empty optional means the file has not been consulted yet, which differs from a choice of one
// deck.
std::optional<eShoeChoice>& loaded() {
    static std::optional<eShoeChoice> choice;
    return choice;
}

std::string filePath() { return engine::FileUtils::getInstance().getWritablePath() + FILE_NAME; }

}  // namespace

std::string format(eShoeChoice shoe) { return std::string(SHOE_KEY) + (shoe == eShoeChoice::EIGHT_DECK_SHOE ? "8" : "1") + "\n"; }

std::optional<eShoeChoice> parseShoe(std::string_view text) {
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may lack a line feed. npos + 1 would wrap to 0, remove nothing and loop
        // forever, so that case drops all the remaining text.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first line that matches exactly decides; other lines are passed over.
        if (line == "shoe=1") return eShoeChoice::ONE_DECK;
        if (line == "shoe=8") return eShoeChoice::EIGHT_DECK_SHOE;
    }
    return std::nullopt;
}

eShoeChoice shoe() {
    std::optional<eShoeChoice>& choice = loaded();
    if (!choice) {
        std::vector<std::uint8_t> bytes;
        std::optional<eShoeChoice> read;
        if (engine::FileUtils::getInstance().readFile(filePath(), bytes))
            read = parseShoe(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // The default is stored too, so a missing file is not tried again on each call until
        // reload.
        choice = read.value_or(eShoeChoice::ONE_DECK);
    }
    return *choice;
}

bool setShoe(eShoeChoice shoe) {
    loaded() = shoe;
    const std::string path = filePath();
    if (engine::FileUtils::getInstance().writeFileAtomically(path, format(shoe))) return true;
    std::printf("SETTINGS: could not write %s\n", path.c_str());
    return false;
}

void reload() { loaded().reset(); }

}  // namespace TableSettings
