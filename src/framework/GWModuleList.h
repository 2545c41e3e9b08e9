// An ordered, non-owning list of modules with the registry's look-ups:
// names are trimmed and compared ignoring case, the first match wins.
// Duplicates are allowed; removing an entry never deletes the module.
#pragma once

#include <string>
#include <vector>

#include "framework/GWModule.h"
#include "platform/OVUtilities.h"

template <class T> class GWModuleList {
public:
    const std::vector<T*>& entries() const { return items; }
    int size() const { return static_cast<int>(items.size()); }

    T* get(int index) const { return index >= 0 && index < size() ? items[static_cast<size_t>(index)] : nullptr; }

    // Position of the first entry named name (trimmed, ignoring case), or -1;
    // null, empty and blank names match nothing.
    int indexOf(const char* name) const {
        if (name == nullptr) return -1;
        const std::string wanted = OVUtilities::trimString(name);
        if (wanted.empty()) return -1;
        for (int i = 0; i < size(); ++i)
            if (OVUtilities::compareStringsIgnoreCase(items[static_cast<size_t>(i)]->getName(), wanted) == 0) return i;
        return -1;
    }

    T* find(const char* name) const { return get(indexOf(name)); }

    // Refuses null and nameless modules.
    bool add(T* module) {
        if (module == nullptr || module->getName().empty()) return false;
        items.push_back(module);
        return true;
    }

    bool removeAt(int index) {
        if (index < 0 || index >= size()) return false;
        items.erase(items.begin() + index);
        return true;
    }

    bool remove(const char* name) { return removeAt(indexOf(name)); }
    void clear() { items.clear(); }

private:
    std::vector<T*> items;
};
