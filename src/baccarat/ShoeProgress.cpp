/*
 * Saves a shoe and the results of its hands as lines of key=value text, and reads them back.
 * save() writes what format() produces, and load() hands the bytes of the same file to parse().
 * Reading is all or nothing: one bad number or result code, or a shoe that CasinoShoe::restored()
 * refuses, gives no progress at all.
 */
#include "baccarat/ShoeProgress.h"

#include "engine/files/FileUtils.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace Baccarat {

namespace ShoeProgressFile {

namespace {

// The whole text has to be a number: an empty item, a trailing space or a value too large for an
// int fails.
bool parseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

// Splits at commas; an empty text has no items.
std::vector<std::string_view> items(std::string_view text) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        // Two commas in a row give an empty item, which both item readers in parse() refuse; a
        // comma at the very end adds nothing.
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

}  // namespace

// The cards line is written even when no cards are left, because parse() requires the key but
// accepts an empty list.
std::string format(const ShoeProgress& progress) {
    std::string text = "decks=" + std::to_string(progress.shoe.decks()) + "\n";
    text += "hands=" + std::to_string(progress.shoe.handsDealt()) + "\ncards=";
    bool first = true;
    for (int card : progress.shoe.cardsTopFirst()) {
        text += (first ? "" : ",") + std::to_string(card);
        first = false;
    }
    text += "\nresults=";
    first = true;
    for (const HandResult& result : progress.results) {
        text += (first ? "" : ",") + encodeResult(result);
        first = false;
    }
    return text + "\n";
}

std::optional<ShoeProgress> parse(std::string_view text) {
    int decks = 0, hands = 0;
    bool haveDecks = false, haveCards = false;
    std::vector<int> cards;
    std::vector<HandResult> results;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may lack a newline. Adding 1 to npos would wrap to zero, remove nothing
        // and loop forever.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        const std::size_t equals = line.find('=');
        // Lines without an equals sign are skipped, and so are unknown keys.
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "decks") {
            if (!parseInt(value, decks)) return std::nullopt;
            haveDecks = true;
        } else if (key == "hands") {
            if (!parseInt(value, hands)) return std::nullopt;
        } else if (key == "cards") {
            for (std::string_view item : items(value)) {
                int card = 0;
                if (!parseInt(item, card)) return std::nullopt;
                cards.push_back(card);
            }
            haveCards = true;
        } else if (key == "results") {
            for (std::string_view item : items(value)) {
                std::optional<HandResult> result = decodeResult(item);
                if (!result) return std::nullopt;
                results.push_back(*result);
            }
        }
    }
    // Decks and cards are required. A missing hands line counts as 0 and missing results as an
    // empty list.
    if (!haveDecks || !haveCards) return std::nullopt;
    std::optional<CasinoShoe> shoe = CasinoShoe::restored(decks, std::move(cards), hands);
    if (!shoe) return std::nullopt;
    return ShoeProgress{*shoe, std::move(results)};
}

std::string path() { return engine::FileUtils::getInstance().getWritablePath() + FILE_NAME; }

bool save(const ShoeProgress& progress) {
    const std::string file = path();
    if (engine::FileUtils::getInstance().writeFileAtomically(file, format(progress))) return true;
    std::printf("SHOE: could not write %s\n", file.c_str());
    return false;
}

// A file that can't be read and one that doesn't parse give the same empty answer. The view into
// bytes lasts just for the call, which is enough because parse() returns its own copies.
std::optional<ShoeProgress> load() {
    std::vector<std::uint8_t> bytes;
    if (!engine::FileUtils::getInstance().readFile(path(), bytes)) return std::nullopt;
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace ShoeProgressFile

}  // namespace Baccarat
