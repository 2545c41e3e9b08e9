// The text form of a variable collection: reading and writing.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "platform/OVUtilities.h"
#include "toolkit/VariableCollection.h"

namespace {

// Longer lines are skipped whole, never split into pieces.
constexpr size_t MAX_LINE_LENGTH = 1023;

}  // namespace

std::unique_ptr<VariableCollection> VariableCollection::parse(const std::string& content) {
    auto collection = std::make_unique<VariableCollection>();
    int current = Variable::NO_CATEGORY;
    // Only lines ended by a line feed are read.
    size_t start = 0;
    for (size_t end = content.find('\n'); end != std::string::npos; start = end + 1, end = content.find('\n', start)) {
        if (end - start > MAX_LINE_LENGTH) continue;
        const std::string line = OVUtilities::trimString(content.substr(start, end - start), true, false);
        if (line.empty()) {
            current = Variable::NO_CATEGORY;
        } else if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            current = collection->addCategory(line.substr(1, line.size() - 2));
        } else if (std::unique_ptr<Variable> variable = Variable::parseFrom(line)) {
            variable->setCategory(current);
            if (collection->addVariable(variable.get())) variable.release();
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
