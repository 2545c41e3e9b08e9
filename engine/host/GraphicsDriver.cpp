#include "engine/host/GraphicsDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace engine {

namespace {

bool isDriEnding(const char* path) {
    constexpr const char* SUFFIX = "_dri.so";
    const std::size_t length = std::strlen(path);
    const std::size_t suffix = std::strlen(SUFFIX);
    return length > suffix && std::strcmp(path + length - suffix, SUFFIX) == 0;
}

}  // namespace

void keepGraphicsDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (info->dlpi_name != nullptr && isDriEnding(info->dlpi_name))
                static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD only finds the loaded copy; RTLD_NODELETE then keeps it for the life of the process.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace engine
