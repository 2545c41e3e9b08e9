/*
 * Converts a Value to other types by switching on type_, which names the one member that counts.
 * Numbers become text and back through to_chars and from_chars, which ignore the locale. asInt()
 * builds on asDouble(), and asString() recurses into nested vectors and maps.
 */
#include "engine/platform/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The vector and map accessors return references, so their fallbacks must outlive the call.
const ValueVector emptyVector;
const ValueMap emptyMap;

std::string numberText(double number) {
    if (std::isnan(number)) return "nan";
    if (std::isinf(number)) return number < 0 ? "-inf" : "inf";
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// The whole text as a number, or false.
bool parseNumber(const std::string& text, double& number) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // "12px" stops at the "p" and fails; a leading space or plus sign fails too.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

bool Value::asBool() const {
    switch (type_) {
        case Type::Bool:
            return bool_;
        case Type::Number:
            return number_ != 0;
        case Type::String: {
            if (string_ == "true") return true;
            double number = 0;
            // "false" needs no case of its own, as it does not parse as a number; "0.5" gives
            // true.
            return parseNumber(string_, number) && number != 0;
        }
        default:
            return false;
    }
}

double Value::asDouble() const {
    switch (type_) {
        case Type::Bool:
            return bool_ ? 1 : 0;
        case Type::Number:
            return number_;
        case Type::String: {
            double number = 0;
            return parseNumber(string_, number) ? number : 0;
        }
        default:
            return 0;
    }
}

int Value::asInt() const {
    const double number = asDouble();
    if (std::isnan(number)) return 0;
    // The limits are tested before the cast because casting an out-of-range double to int is
    // undefined. 3e9 gives the largest int, and -2.9 is cut to -2.
    if (number >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (number <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Null:
            return "";
        case Type::Bool:
            return bool_ ? "true" : "false";
        case Type::Number:
            return numberText(number_);
        case Type::String:
            return string_;
        case Type::Vector: {
            std::string text = "[";
            for (std::size_t i = 0; i < vector_.size(); ++i)
                text += (i ? ", " : "") + vector_[i].asString();
            return text + "]";
        }
        case Type::Map: {
            std::string text = "{";
            // Text longer than the opening brace means an entry is already written, so a separator
            // is due.
            for (const auto& [key, value] : map_)
                text += (text.size() > 1 ? ", " : "") + key + ": " + value.asString();
            return text + "}";
        }
    }
    return "";
}

const ValueVector& Value::asValueVector() const { return type_ == Type::Vector ? vector_ : emptyVector; }

const ValueMap& Value::asValueMap() const { return type_ == Type::Map ? map_ : emptyMap; }

}  // namespace engine
