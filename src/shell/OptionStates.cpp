/*
 * Keeps a list of distinct, non-blank names and an index for the selected one. Names going in and
 * names searched for both pass through storedForm, so a key, its text and a differently cased
 * spelling find the same entry. Index arguments are checked against the list before use.
 */
#include "shell/OptionStates.h"

#include "platform/LocalizedString.h"
#include "platform/OVUtilities.h"

// A null is skipped without ending the list: "A", null, "B" gives indices 0 and 1.
OptionStates::OptionStates(const char* a, const char* b, const char* c, const char* d) {
    for (const char* name : {a, b, c, d}) {
        if (name != nullptr) {
            addState(name);
        }
    }
}

// Null and blank names both become the empty string, which callers treat as no name.
std::string OptionStates::storedForm(const char* name) {
    if (name == nullptr) {
        return {};
    }
    const std::string trimmed = OVUtilities::trimString(name);
    if (!trimmed.empty() && trimmed[0] == '.') {
        return LocalizedString(trimmed.c_str());
    }
    return trimmed;
}

bool OptionStates::addState(const char* name) {
    const std::string stored = storedForm(name);
    // The raw name is passed on because indexOfState converts it itself; passing the stored text
    // would convert it twice.
    if (stored.empty() || indexOfState(name) >= 0) {
        return false;
    }
    states.push_back(stored);
    return true;
}

int OptionStates::indexOfState(const char* name) const {
    const std::string wanted = storedForm(name);
    if (wanted.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (OVUtilities::compareStringsIgnoreCase(states[i], wanted) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer belongs to the stored string, so do not keep it across changes to the list.
const char* OptionStates::getState(int index) const {
    if (index < 0 || index >= numberOfStates()) {
        return nullptr;
    }
    return states[static_cast<std::size_t>(index)].c_str();
}

bool OptionStates::removeState(int index) {
    // Also catches the -1 that the overload taking a name passes for an absent state.
    if (index < 0 || index >= numberOfStates()) {
        return false;
    }
    states.erase(states.begin() + index);
    return true;
}

bool OptionStates::setSelectedStateIndex(int index) {
    if (index < 0 || index >= numberOfStates()) {
        return false;
    }
    selectedStateIndex = index;
    return true;
}

int OptionStates::incrementSelectedStateIndex() {
    // The check avoids a remainder by zero. With three states, index 2 goes to 3 % 3 = 0.
    if (!states.empty()) {
        selectedStateIndex = (selectedStateIndex + 1) % numberOfStates();
    }
    return selectedStateIndex;
}

int OptionStates::decrementSelectedStateIndex() {
    if (!states.empty()) {
        // With three states, index 0 goes to 2; an empty list leaves the index unchanged.
        selectedStateIndex = selectedStateIndex <= 0 ? numberOfStates() - 1 : selectedStateIndex - 1;
    }
    return selectedStateIndex;
}
