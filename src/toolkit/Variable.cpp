// Variable values as trimmed text, and the "id: value" line form.
#include "toolkit/Variable.h"

#include "platform/OVUtilities.h"

namespace {

std::string trimBlanks(TextArg text) { return OVUtilities::trimString(text.str(), true, false); }

}  // namespace

// TextArg only points at the caller's text; the setters store trimmed copies, so the arguments
// need to live no longer than this call.
Variable::Variable(TextArg newId, TextArg newValue, int newCategory) {
    setID(newId);
    setText(newValue);
    setCategory(newCategory);
}

void Variable::setID(TextArg text) { id = trimBlanks(text); }

void Variable::setText(TextArg text) { value = trimBlanks(text); }

void Variable::setValue(int number) { value = OVUtilities::toString(number); }

void Variable::setValue(double number) { value = OVUtilities::toString(number); }

void Variable::setValue(bool flag) { value = flag ? "true" : "false"; }

std::unique_ptr<Variable> Variable::parseFrom(TextArg text) {
    const std::string line = trimBlanks(text);
    if (line.empty()) return nullptr;
    // The length is passed because SEPARATORS has no closing zero. The first separator splits the
    // line: "path: a=b" gives the id path and the value a=b, and "path:" gives an empty value.
    const size_t at = line.find_first_of(std::string(SEPARATORS, NUMBER_OF_SEPARATORS));
    if (at == std::string::npos) return nullptr;
    return std::make_unique<Variable>(line.substr(0, at), line.substr(at + 1));
}

bool Variable::operator==(const Variable& other) const {
    // The value takes no part, so two variables holding different texts can be equal.
    return category == other.category && OVUtilities::compareStringsIgnoreCase(id, other.id) == 0;
}
