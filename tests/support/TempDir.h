// A fresh folder under the system's temporary directory for one test, removed with its contents
// afterwards. Its path ends in "/" so file names can be appended directly.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern + "/" : "";
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return path_; }

    // Writes `content` to a file under the folder (parents created) and returns its full path.
    std::string write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path full = path_ + relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full.string();
    }

private:
    std::string path_;
};
