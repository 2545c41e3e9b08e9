// Reading a whole file's bytes in tests, to compare what the code under test wrote.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The file's bytes, or `whenMissing` when it cannot be opened.
inline std::string readFile(const std::filesystem::path& path, const std::string& whenMissing = "") {
    std::ifstream in(path, std::ios::binary);
    if (!in) return whenMissing;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
