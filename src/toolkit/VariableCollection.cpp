// Categories, variables and their look-ups; the file form lives in
// VariableFile.cpp.
#include "toolkit/VariableCollection.h"

#include "platform/OVUtilities.h"

#include <unordered_set>

namespace {

// Stored names and wanted names both pass through here, so the comparison itself only has to
// ignore case.
std::string trimmedName(TextArg name) { return OVUtilities::trimString(name.str(), true, false); }

bool sameName(const char* a, const std::string& b) { return OVUtilities::compareStringsIgnoreCase(a, b) == 0; }

}  // namespace

// The members start out empty, so the assignment finds nothing to clear and does the whole copy.
VariableCollection::VariableCollection(const VariableCollection& other) { *this = other; }

// Makes a deep copy: each variable is a new object, so changing one collection leaves the other
// alone. Pointers taken earlier from this collection are dangling afterwards, because its old
// variables are destroyed first.
VariableCollection& VariableCollection::operator=(const VariableCollection& other) {
    // Without this test, a self-assignment would clear the very lists it is about to copy from.
    if (this == &other) return *this;
    clearVariables();
    // Variables refer to categories by index, so the names go in one by one in their old order,
    // without the duplicate search of addCategory, and every position stays the same.
    for (const std::string& name : other.categories)
        categories.push_back(trimmedName(name));
    for (const auto& variable : other.variables)
        variables.push_back(std::make_unique<Variable>(*variable));
    return *this;
}

void VariableCollection::clearVariables() {
    variables.clear();
    categories.clear();
}

// The pointer leads into the stored string, so use or copy it before the category list changes.
const char* VariableCollection::getCategory(int index) const {
    if (index < 0 || index >= numberOfCategories()) return nullptr;
    return categories[static_cast<size_t>(index)].c_str();
}

// A blank name and an unknown one give the same answer, NO_CATEGORY; a caller that must tell them
// apart has to test the name itself.
int VariableCollection::indexOfCategory(TextArg name) const {
    const std::string wanted = trimmedName(name);
    if (wanted.empty()) return Variable::NO_CATEGORY;
    for (int i = 0; i < numberOfCategories(); ++i)
        if (sameName(categories[static_cast<size_t>(i)].c_str(), wanted)) return i;
    return Variable::NO_CATEGORY;
}

// A name that differs only in case is the same category: adding "Sound" and then "SOUND" gives one
// index twice, and the first spelling is kept.
int VariableCollection::addCategory(TextArg name) {
    const std::string wanted = trimmedName(name);
    if (wanted.empty()) return Variable::NO_CATEGORY;
    const int existing = indexOfCategory(wanted);
    if (existing != Variable::NO_CATEGORY) return existing;
    categories.push_back(wanted);
    return numberOfCategories() - 1;
}

// The indexes held by the variables must follow the category list. With three categories, removing
// index 1 deletes its variables, turns 2 into 1 and leaves 0 as it was.
bool VariableCollection::removeCategory(TextArg name) {
    const int index = indexOfCategory(name);
    if (index == Variable::NO_CATEGORY) return false;
    // Deletion has to come before the renumbering, or variables moved down from index + 1 would be
    // taken for members of the removed category.
    std::erase_if(variables, [&](const auto& variable) { return variable->getCategory() == index; });
    for (const auto& variable : variables)
        if (variable->getCategory() > index) variable->setCategory(variable->getCategory() - 1);
    categories.erase(categories.begin() + index);
    return true;
}

// Out-of-range indexes give null, so the look-ups by name can pass on a -1 unchecked. The
// collection keeps ownership, and the object stays at its address while the list grows or is
// sorted.
Variable* VariableCollection::getVariable(int index) const {
    if (index < 0 || index >= numberOfVariables()) return nullptr;
    return variables[static_cast<size_t>(index)].get();
}

// All look-ups by id end here, in a linear search where the first match in list order wins. The
// category argument counts only when anyCategory is false, and a blank id is never found.
int VariableCollection::findVariable(TextArg id, bool anyCategory, int category) const {
    const std::string wanted = trimmedName(id);
    if (wanted.empty()) return -1;
    for (int i = 0; i < numberOfVariables(); ++i) {
        const Variable& variable = *variables[static_cast<size_t>(i)];
        if ((anyCategory || variable.getCategory() == category) && sameName(variable.getID(), wanted)) return i;
    }
    return -1;
}

int VariableCollection::indexOfVariable(TextArg id) const { return findVariable(id, true, Variable::NO_CATEGORY); }

int VariableCollection::indexOfVariable(TextArg id, TextArg category) const {
    return findVariable(id, false, indexOfCategory(category));
}

int VariableCollection::indexOfVariable(const Variable& variable) const {
    return findVariable(variable.getID(), false, variable.getCategory());
}

// Null means that there is no such variable, which keeps it apart from one whose value is an empty
// text.
const char* VariableCollection::getValue(TextArg id) const {
    const Variable* variable = getVariable(id);
    return variable == nullptr ? nullptr : variable->getValue();
}

const char* VariableCollection::getValue(TextArg id, TextArg category) const {
    const Variable* variable = getVariable(id, category);
    return variable == nullptr ? nullptr : variable->getValue();
}

bool VariableCollection::addVariable(TextArg id, TextArg value, TextArg category) {
    // Refusal is decided before addCategory runs, so a rejected variable leaves no new empty
    // category behind.
    if (trimmedName(id).empty() || hasVariable(id, category)) return false;
    const int index = addCategory(category);
    variables.push_back(std::make_unique<Variable>(trimmedName(id), value, index));
    return true;
}

// Ownership passes only at the emplace_back; each earlier return leaves the object with the
// caller, who must still delete it.
bool VariableCollection::addVariable(Variable* variable) {
    if (variable == nullptr || *variable->getID() == '\0' || hasVariable(*variable)) return false;
    // An index past the end would make toText read beyond the category list.
    if (variable->getCategory() >= numberOfCategories()) return false;
    variables.emplace_back(variable);
    return true;
}

std::string VariableCollection::textOf(int number) { return OVUtilities::toString(number); }

std::string VariableCollection::textOf(double number) { return OVUtilities::toString(number); }

// Without this overload a bool would be promoted to int and stored as a number instead of a word.
std::string VariableCollection::textOf(bool flag) { return flag ? "true" : "false"; }

// A blank id matches nothing here and is then refused by addVariable, so the call changes nothing.
void VariableCollection::setEverywhere(TextArg id, const std::string& value) {
    const std::string wanted = trimmedName(id);
    bool found = false;
    for (const auto& variable : variables) {
        if (!wanted.empty() && sameName(variable->getID(), wanted)) {
            variable->setValue(value);
            found = true;
        }
    }
    if (!found) addVariable(id, value);
}

void VariableCollection::setInCategory(TextArg id, const std::string& value, TextArg category) {
    Variable* variable = getVariable(id, category);
    if (variable != nullptr)
        variable->setValue(value);
    else
        addVariable(id, value, category);
}

// The variable is destroyed and later ones move down by one, so indexes and pointers kept by
// callers must be looked up again. A -1 from a failed look-up is answered with false.
bool VariableCollection::removeVariable(int index) {
    if (index < 0 || index >= numberOfVariables()) return false;
    variables.erase(variables.begin() + index);
    return true;
}

// A blank or unknown category name selects the uncategorised variables. The pointers are valid
// only until their variables are removed.
std::vector<Variable*> VariableCollection::getVariablesInCategory(TextArg category) const {
    const int index = indexOfCategory(category);
    std::vector<Variable*> found;
    for (const auto& variable : variables)
        if (variable->getCategory() == index) found.push_back(variable.get());
    return found;
}

namespace {

using VariableList = std::vector<std::unique_ptr<Variable>>;

// Top-down merge sort by category index; a tie keeps the first half's entry first.
void mergeSort(VariableList& list) {
    if (list.size() < 2) return;
    const auto middle = list.begin() + static_cast<std::ptrdiff_t>(list.size() / 2);
    // Moving the entries out leaves null pointers in the list, but its size is unchanged, so the
    // merge can fill the slots again from the front.
    VariableList first(std::make_move_iterator(list.begin()), std::make_move_iterator(middle));
    VariableList second(std::make_move_iterator(middle), std::make_move_iterator(list.end()));
    mergeSort(first);
    mergeSort(second);
    size_t a = 0, b = 0, out = 0;
    // Categories 2, 0, 2, 1 split into sorted halves 0, 2 and 1, 2. The merge takes 0, then 1,
    // then the first half's 2, and the other 2 is left for the loops below.
    while (a < first.size() && b < second.size())
        list[out++] =
            second[b]->getCategory() < first[a]->getCategory() ? std::move(second[b++]) : std::move(first[a++]);
    // One half is used up by now, so at most one of these two loops has anything to move.
    while (a < first.size())
        list[out++] = std::move(first[a++]);
    while (b < second.size())
        list[out++] = std::move(second[b++]);
}

}  // namespace

// Only list positions change: pointers to variables stay valid, while indexes obtained earlier may
// now name another variable.
void VariableCollection::sortVariables() { mergeSort(variables); }

namespace {

// A variable's category and its id folded to lower case, the way hasVariable(variable) compares them.
std::string matchKey(int category, const std::string& id) {
    // Category 2 with id "Volume" gives "2:volume". The number holds no colon, so the first colon
    // always ends it and two different pairs can't share a key.
    std::string key = std::to_string(category) + ':';
    key.reserve(key.size() + id.size());
    for (const char c : id)
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

}  // namespace

// One pass to index the other side's variables, one to look each of ours up: linear on average,
// where asking hasVariable for each would be quadratic.
bool VariableCollection::operator==(const VariableCollection& other) const {
    // The loop below only looks for our variables among theirs; with ids unique within each
    // category, equal counts also rule out extra ones on their side.
    if (numberOfVariables() != other.numberOfVariables()) return false;
    std::unordered_set<std::string> theirs;
    theirs.reserve(other.variables.size());
    for (const auto& variable : other.variables)
        theirs.insert(matchKey(variable->getCategory(), variable->getID()));
    // List order and the variables' values play no part in the result.
    for (const auto& variable : variables) {
        // Ids are kept trimmed; an empty one (set through a held pointer) matches nothing, as in hasVariable.
        const std::string id = variable->getID();
        if (id.empty() || !theirs.contains(matchKey(variable->getCategory(), id))) return false;
    }
    return true;
}
