/*
 * Keeps one shared map from print names to functions, so a value is worked out when a script asks
 * for it, not when the name is registered.
 */
#include "engine/host/ScriptPrints.h"

namespace engine {

ScriptPrints& ScriptPrints::shared() {
    static ScriptPrints prints;
    return prints;
}

void ScriptPrints::add(const std::string& name, std::function<std::string()> answer) {
    // Calling an empty std::function throws, so none is stored.
    if (!answer) return remove(name);
    answers_[name] = std::move(answer);
}

void ScriptPrints::remove(const std::string& name) { answers_.erase(name); }

bool ScriptPrints::has(const std::string& name) const { return answers_.count(name) != 0; }

std::optional<std::string> ScriptPrints::answer(const std::string& name) const {
    const auto found = answers_.find(name);
    if (found == answers_.end()) return std::nullopt;
    return found->second();
}

}  // namespace engine
