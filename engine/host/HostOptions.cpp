#include "engine/host/HostOptions.h"

#include <charconv>

namespace engine {

namespace {

bool parsePositive(const std::string& text, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [last, status] = std::from_chars(text.data(), end, value);
    if (status != std::errc() || last != end || value < 1) return false;
    out = value;
    return true;
}

bool parseSize(const std::string& text, int& width, int& height) {
    size_t cross = text.find('x');
    return cross != std::string::npos && parsePositive(text.substr(0, cross), width) &&
           parsePositive(text.substr(cross + 1), height);
}

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool HostOptions::parse(int argc, const char* const argv[], HostOptions& out, std::string* error) {
    HostOptions parsed = out;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool takesValue = flag == "--window" || flag == "--frames" || flag == "--screenshot";
        if (flag == "--headless") {
            parsed.headless = true;
            continue;
        }
        if (!takesValue) continue;
        if (i + 1 >= argc) return fail(error, flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--window" && !parseSize(value, parsed.windowWidth, parsed.windowHeight))
            return fail(error, "--window wants WIDTHxHEIGHT, got '" + value + "'");
        if (flag == "--frames" && !parsePositive(value, parsed.frames))
            return fail(error, "--frames wants a positive count, got '" + value + "'");
        if (flag == "--screenshot") {
            if (value.empty()) return fail(error, "--screenshot needs a path");
            parsed.screenshot = value;
        }
    }
    out = parsed;
    return true;
}

}  // namespace engine
