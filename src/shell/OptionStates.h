// The named states of one option row (the deal speed's NORMAL / FAST / FASTER) and which is selected.
// Names are trimmed, a leading "." marks a localisation key stored as its text, and names compare
// ignoring case. It draws nothing and saves nothing.
#pragma once

#include <string>
#include <vector>

class OptionStates {
public:
    // Adds each name that is not null, in order.
    explicit OptionStates(const char* a = nullptr, const char* b = nullptr, const char* c = nullptr,
                          const char* d = nullptr);
    OptionStates(const OptionStates&) = default;
    OptionStates& operator=(const OptionStates&) = default;
    virtual ~OptionStates() = default;

    // False for null, blank or an already present name.
    bool addState(const char* name);
    // -1 / false when absent, null or blank.
    int indexOfState(const char* name) const;
    bool hasState(const char* name) const { return indexOfState(name) >= 0; }
    // Null when out of range.
    const char* getState(int index) const;
    bool removeState(int index);
    bool removeState(const char* name) { return removeState(indexOfState(name)); }
    void clearStates() { states.clear(); }
    int numberOfStates() const { return static_cast<int>(states.size()); }

    int getSelectedStateIndex() const { return selectedStateIndex; }
    void resetSelectedStateIndex() { selectedStateIndex = 0; }
    // False, with no change, when out of range.
    bool setSelectedStateIndex(int index);
    // Wrap from the last state to the first (and back); answer the new index.
    int incrementSelectedStateIndex();
    int decrementSelectedStateIndex();
    // Null when the selection names no state (an empty list).
    const char* getSelectedStateName() const { return getState(selectedStateIndex); }

private:
    // The stored form of a name: trimmed, and localised when it is a key.
    static std::string storedForm(const char* name);

    int selectedStateIndex = 0;
    std::vector<std::string> states;
};
