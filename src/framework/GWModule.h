// The base of every module: a trimmed name and a resource folder prefix.
// Modules live for the whole process; nothing here owns or deletes them.
#pragma once

#include <string>

class GWModule {
public:
    virtual ~GWModule() = default;

    virtual bool init() = 0;
    // The module's resource folder prefix followed by name.
    virtual std::string getResourcePath(const std::string& name) const = 0;

    // Stores the name trimmed of blanks and line breaks at both ends.
    void setName(const std::string& name);
    const std::string& getName() const { return name; }

private:
    std::string name;
};

// Builds a module: constructs it, runs init(), and gives null (destroying
// the module) when init() fails.
template <class T, class... Args> T* createModule(Args&&... args) {
    T* module = new T(static_cast<Args&&>(args)...);
    if (!module->init()) {
        delete module;
        return nullptr;
    }
    return module;
}
