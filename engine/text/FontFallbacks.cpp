/*
 * Holds the process-wide fallback lists, keyed by bare file name so a font matches whatever folder
 * it is opened from.
 */
#include "engine/text/FontFallbacks.h"

#include <map>

namespace engine::FontFallbacks {

namespace {

struct Lists {
    std::map<std::string, std::vector<std::string>> perFont;
    std::vector<std::string> fallback;
};

Lists& lists() {
    static Lists instance;
    return instance;
}

std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void set(const std::string& fontFile, std::vector<std::string> fallbackFiles) {
    lists().perFont[fileName(fontFile)] = std::move(fallbackFiles);
}

void setDefault(std::vector<std::string> fallbackFiles) { lists().fallback = std::move(fallbackFiles); }

void clear() { lists() = Lists(); }

// The reference points into the shared lists, so a later set or clear can change or end it. A font
// given an empty list gets no fallbacks, not the default ones.
const std::vector<std::string>& forFont(const std::string& fontPath) {
    const auto found = lists().perFont.find(fileName(fontPath));
    return found != lists().perFont.end() ? found->second : lists().fallback;
}

}  // namespace engine::FontFallbacks
