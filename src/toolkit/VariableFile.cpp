// The text form of a variable collection: reading and writing.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/files/FileUtils.h"
#include "platform/OVUtilities.h"
#include "toolkit/VariableCollection.h"

namespace {

// Longer lines are skipped whole, never split into pieces.
constexpr size_t MAX_LINE_LENGTH = 1023;

// Names match as compareStringsIgnoreCase matches them: ASCII letters without regard to case.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::unique_ptr<VariableCollection> VariableCollection::parse(const std::string& content) {
    auto collection = std::make_unique<VariableCollection>();
    // Hash look-ups instead of the collection's list searches keep reading linear in the file's size.
    std::unordered_map<std::string, int> categoryIndexes;
    std::unordered_set<std::string> taken;
    int current = Variable::NO_CATEGORY;
    for (size_t start = 0; start < content.size();) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        const size_t length = end - start;
        const size_t from = start;
        start = end + 1;
        if (length > MAX_LINE_LENGTH) continue;
        const std::string line = OVUtilities::trimString(content.substr(from, length), true, false);
        if (line.empty()) {
            current = Variable::NO_CATEGORY;
        } else if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            // Names are handed out as C strings: what follows a NUL byte could never be asked for.
            const std::string inner = line.substr(1, line.size() - 2);
            const std::string name = OVUtilities::trimString(inner.substr(0, inner.find('\0')), true, false);
            if (name.empty()) {
                current = Variable::NO_CATEGORY;
                continue;
            }
            const auto [at, added] = categoryIndexes.try_emplace(lowerAscii(name), collection->numberOfCategories());
            if (added) collection->categories.push_back(name);
            current = at->second;
        } else if (std::unique_ptr<Variable> variable = Variable::parseFrom(line)) {
            if (*variable->getID() == '\0') continue;
            if (!taken.insert(std::to_string(current) + ':' + lowerAscii(variable->getID())).second) continue;
            variable->setCategory(current);
            collection->variables.push_back(std::move(variable));
        }
    }
    return collection;
}

std::unique_ptr<VariableCollection> VariableCollection::readFrom(TextArg fileName) {
    if (fileName.isNull() || *fileName.get() == '\0') return nullptr;
    // A folder opens as a stream but cannot be read.
    std::error_code error;
    if (std::filesystem::is_directory(fileName.get(), error)) return nullptr;
    std::ifstream file(fileName.get(), std::ios::binary);
    if (!file) return nullptr;
    std::ostringstream content;
    content << file.rdbuf();
    return parse(content.str());
}

std::string VariableCollection::toText() const {
    std::string text;
    int previous = Variable::NO_CATEGORY;
    for (const auto& variable : variables) {
        const int category = variable->getCategory();
        if (category != previous && category != Variable::NO_CATEGORY) {
            if (!text.empty()) text += OVUtilities::newLine;
            text += "[" + categories[static_cast<size_t>(category)] + "]" + OVUtilities::newLine;
        } else if (category != previous) {
            // An empty line ends the category, so the variable reads back uncategorised.
            text += OVUtilities::newLine;
        }
        previous = category;
        text += std::string(variable->getID()) + Variable::SEPARATORS[0] + " " + variable->getValue() +
                OVUtilities::newLine;
    }
    return text;
}

bool VariableCollection::writeTo(TextArg fileName) const {
    if (fileName.isNull() || *fileName.get() == '\0') return false;
    return engine::FileUtils::getInstance().writeFileAtomically(fileName.get(), toText());
}
