// One named text value with an optional category index, as held by a
// VariableCollection. It knows nothing of category names or files.
#pragma once

#include <memory>
#include <string>

#include "toolkit/TextArg.h"

class Variable {
public:
    static constexpr char SEPARATORS[2] = {':', '='};
    static constexpr int NUMBER_OF_SEPARATORS = 2;
    static constexpr int NO_CATEGORY = -1;

    // A negative category becomes NO_CATEGORY; id and value go through their setters.
    Variable(TextArg id, TextArg value, int category = NO_CATEGORY);

    const char* getID() const { return id.c_str(); }
    const char* getValue() const { return value.c_str(); }
    int getCategory() const { return category; }

    // Null stores an empty text; otherwise a copy trimmed of spaces and tabs.
    void setID(TextArg text);
    void setValue(const char* text) { setText(TextArg(text)); }
    void setValue(const std::string& text) { setText(TextArg(text)); }
    void setValue(int number);
    // "%f": 1.5 gives 1.500000.
    void setValue(double number);
    void setValue(bool flag);
    void setCategory(int index) { category = index < 0 ? NO_CATEGORY : index; }
    void removeCategory() { category = NO_CATEGORY; }

    // A new uncategorised variable from "id: value" or "id = value"; null
    // without a separator or for blank text.
    static std::unique_ptr<Variable> parseFrom(TextArg text);

    // Equal ids ignoring case and the same category index.
    bool operator==(const Variable& other) const;
    bool operator!=(const Variable& other) const { return !(*this == other); }

private:
    void setText(TextArg text);

    std::string id;
    std::string value;
    int category = NO_CATEGORY;
};
