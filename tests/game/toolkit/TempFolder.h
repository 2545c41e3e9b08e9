// A scratch folder under the system temp directory, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// The process id in the name keeps test runs in parallel processes apart. Two objects with the
// same name in one process share a folder, and the first one destroyed deletes it.
struct TempFolder {
    explicit TempFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::string write(const std::string& file, const std::string& content) const {
        const std::filesystem::path target = path / file;
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(target, std::ios::binary) << content;
        return target.string();
    }

    std::string read(const std::string& file) const {
        std::ifstream in(path / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path path;
};
