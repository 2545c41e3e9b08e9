#include "platform/BrowserLauncher.h"

#include "engine/host/Stage.h"
#include "platform/WebAddress.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace BrowserLauncher {

bool open(const std::string& address, std::function<void(bool opened)> finished) {
    if (!WebAddress::isWebAddress(address)) {
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The launcher's own chatter (a missing browser prints a screenful) is not the game's to show.
    posix_spawn_file_actions_t quiet;
    if (::posix_spawn_file_actions_init(&quiet) != 0) {
        return false;
    }
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, "xdg-open", &quiet, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        return false;
    }
    // Reaps the child off the main thread; only the outcome crosses back, through the main-thread queue.
    std::thread([child, finished = std::move(finished)]() mutable {
        int status = 0;
        pid_t waited = 0;
        while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        const bool opened = waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (finished) {
            engine::Stage::getInstance().runOnMainThread(
                [finished = std::move(finished), opened]() { finished(opened); });
        }
    }).detach();
    return true;
}

}  // namespace BrowserLauncher
