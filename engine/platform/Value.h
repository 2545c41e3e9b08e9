// A small variant for data crossing to the platform: null, bool, number, string, vector or map of
// values, each with a text form. Numbers are doubles; whole numbers print without a fraction.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Bool, Number, String, Vector, Map };

    Value() = default;
    Value(bool b) : type_(Type::Bool), bool_(b) {}
    Value(int n) : type_(Type::Number), number_(n) {}
    Value(long long n) : type_(Type::Number), number_(static_cast<double>(n)) {}
    Value(double n) : type_(Type::Number), number_(n) {}
    Value(float n) : type_(Type::Number), number_(n) {}
    Value(const char* s) : type_(Type::String), string_(s ? s : "") {}
    Value(std::string s) : type_(Type::String), string_(std::move(s)) {}
    Value(ValueVector v) : type_(Type::Vector), vector_(std::move(v)) {}
    Value(ValueMap m) : type_(Type::Map), map_(std::move(m)) {}

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }

    // Conversions: numbers and "true"/"false" texts convert; anything else gives false / 0.
    bool asBool() const;
    double asDouble() const;
    // Saturates at the int range; NaN gives 0.
    int asInt() const;
    // The text form: "true"/"false", the number (shortest exact form), the string itself,
    // "[a, b]" for vectors and "{k: v, ...}" (keys in order) for maps; "" for null.
    std::string asString() const;
    // Empty unless the value is of that type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value&) const = default;

private:
    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    ValueVector vector_;
    ValueMap map_;
};

}  // namespace engine
