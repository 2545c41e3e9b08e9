// A store of named text values grouped into optional named categories, with
// a plain text file form ("id: value" lines under "[Category]" headers).
// Names are trimmed and compared ignoring case. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/TextArg.h"
#include "toolkit/Variable.h"

class VariableCollection {
public:
    VariableCollection() = default;
    VariableCollection(const VariableCollection& other);
    VariableCollection& operator=(const VariableCollection& other);

    void clearVariables();

    int numberOfCategories() const { return static_cast<int>(categories.size()); }
    const char* getCategory(int index) const;
    int indexOfCategory(TextArg name) const;
    // The existing index, or a new one; NO_CATEGORY for a blank name.
    int addCategory(TextArg name);
    // Deletes the category's variables and renumbers the later categories.
    bool removeCategory(TextArg name);

    int numberOfVariables() const { return static_cast<int>(variables.size()); }
    Variable* getVariable(int index) const;

    // First match by id in any category.
    bool hasVariable(TextArg id) const { return indexOfVariable(id) >= 0; }
    int indexOfVariable(TextArg id) const;
    Variable* getVariable(TextArg id) const { return getVariable(indexOfVariable(id)); }
    const char* getValue(TextArg id) const;
    // First match by id within a category; an unknown or blank category name
    // selects the uncategorised variables.
    bool hasVariable(TextArg id, TextArg category) const { return indexOfVariable(id, category) >= 0; }
    int indexOfVariable(TextArg id, TextArg category) const;
    Variable* getVariable(TextArg id, TextArg category) const { return getVariable(indexOfVariable(id, category)); }
    const char* getValue(TextArg id, TextArg category) const;
    // Match by equal id and the same category index.
    bool hasVariable(const Variable& variable) const { return indexOfVariable(variable) >= 0; }
    int indexOfVariable(const Variable& variable) const;

    // Refused for a blank id or one already in that category.
    bool addVariable(TextArg id, TextArg value, TextArg category = TextArg(nullptr));
    // Takes ownership when true; the caller keeps the variable when false.
    bool addVariable(Variable* variable);

    // Sets every variable with that id in all categories, or adds an uncategorised one.
    template <class V> void setValue(TextArg id, V value) { setEverywhere(id, textOf(value)); }
    // Sets the first variable with that id in the category, or adds it there.
    template <class V> void setValue(TextArg id, V value, TextArg category) {
        setInCategory(id, textOf(value), category);
    }

    bool removeVariable(int index);
    bool removeVariable(TextArg id) { return removeVariable(indexOfVariable(id)); }
    bool removeVariable(TextArg id, TextArg category) { return removeVariable(indexOfVariable(id, category)); }
    bool removeVariable(const Variable& variable) { return removeVariable(indexOfVariable(variable)); }

    // The collection's variables in a category, in list order (still owned here).
    std::vector<Variable*> getVariablesInCategory(TextArg category) const;
    // Stable by category index, uncategorised first.
    void sortVariables();

    // Same size and every variable matched by id and category index; names not compared.
    bool operator==(const VariableCollection& other) const;
    bool operator!=(const VariableCollection& other) const { return !(*this == other); }

    // A collection read from a file; null for a blank name or an unreadable file.
    static std::unique_ptr<VariableCollection> readFrom(TextArg fileName);
    // Reads the text form, a last line without its line feed included, in time linear in its size.
    static std::unique_ptr<VariableCollection> parse(const std::string& content);
    // The text form: headers where the category changes to a named one, an empty line where it changes
    // back to none, so every variable reads back in its own category.
    std::string toText() const;
    // Writes the text form atomically (temporary file, fsync, rename); false on any failure.
    bool writeTo(TextArg fileName) const;

private:
    static std::string textOf(const char* text) { return TextArg(text).str(); }
    static std::string textOf(const std::string& text) { return text; }
    static std::string textOf(int number);
    static std::string textOf(double number);
    static std::string textOf(bool flag);
    void setEverywhere(TextArg id, const std::string& value);
    void setInCategory(TextArg id, const std::string& value, TextArg category);
    int findVariable(TextArg id, bool anyCategory, int category) const;

    std::vector<std::unique_ptr<Variable>> variables;
    std::vector<std::string> categories;
};
