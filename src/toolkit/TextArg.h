// A text argument that accepts a C string (null allowed) or a std::string,
// so each toolkit operation is written once for both forms.
#pragma once

#include <string>

class TextArg {
public:
    TextArg(const char* text) : text(text) {}
    TextArg(const std::string& text) : text(text.c_str()) {}

    const char* get() const { return text; }
    bool isNull() const { return text == nullptr; }
    std::string str() const { return text == nullptr ? std::string() : std::string(text); }

private:
    const char* text;
};
