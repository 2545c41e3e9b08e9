// Runs a shell command line with its standard output and error caught in files of a test folder, for
// the tests that start whole programs.
#pragma once

#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

struct CommandOutcome {
    // The exit status; -1 when the program did not exit by itself.
    int status = -1;
    std::string out, err;
};

inline CommandOutcome runCommand(const TempDir& dir, const std::string& command) {
    const int raw = std::system((command + " >" + dir.path() + "out.txt 2>" + dir.path() + "err.txt").c_str());
    CommandOutcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = readFile(dir.path() + "out.txt");
    outcome.err = readFile(dir.path() + "err.txt");
    return outcome;
}
