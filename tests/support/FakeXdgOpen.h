// A stand-in `xdg-open` first on PATH for the desktop bridge's tests: it appends its argument count
// and arguments, one per line, to opened.txt beside itself and exits with $FAKE_XDG_STATUS (0 unless
// set). PATH and the status are restored when it goes.
#pragma once

#include "support/TempDir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

class FakeXdgOpen {
public:
    FakeXdgOpen() {
        const std::string script = folder.path() + "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> \"$(dirname \"$0\")/opened.txt\"\n"
                                 "exit \"${FAKE_XDG_STATUS:-0}\"\n";
        ::chmod(script.c_str(), 0755);
        oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        ::setenv("PATH", (folder.path() + ":" + oldPath).c_str(), 1);
        setStatus("0");
    }
    ~FakeXdgOpen() {
        ::setenv("PATH", oldPath.c_str(), 1);
        ::unsetenv("FAKE_XDG_STATUS");
    }
    FakeXdgOpen(const FakeXdgOpen&) = delete;
    FakeXdgOpen& operator=(const FakeXdgOpen&) = delete;

    bool ready() const { return !folder.path().empty(); }
    // The script's folder, ending in "/".
    const std::string& path() const { return folder.path(); }
    // The exit status of the next runs.
    void setStatus(const char* status) { ::setenv("FAKE_XDG_STATUS", status, 1); }
    // Every line written so far: for each run its argument count, then the arguments.
    std::vector<std::string> opened() const {
        std::ifstream in(folder.path() + "opened.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    TempDir folder;
    std::string oldPath;
};
