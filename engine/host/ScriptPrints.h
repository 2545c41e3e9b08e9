// The names a script's `print NAME` line answers. A program registers each
// name with a function giving its current value; the script player prints
// "NAME VALUE". Main thread only. Does not print anything itself.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class ScriptPrints {
public:
    static ScriptPrints& shared();

    // Registers or replaces the answer for `name`; a null answer removes it.
    void add(const std::string& name, std::function<std::string()> answer);
    void remove(const std::string& name);
    bool has(const std::string& name) const;
    // The current value, or nothing for an unregistered name.
    std::optional<std::string> answer(const std::string& name) const;

private:
    std::map<std::string, std::function<std::string()>> answers_;
};

}  // namespace engine
