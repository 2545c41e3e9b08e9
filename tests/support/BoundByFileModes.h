// Runs a piece of a test on a thread that file modes bind even when the tests run as root, so a file
// of mode 000 really cannot be opened: the thread drops the two capabilities that pass over modes
// from its effective set (Linux keeps capabilities per thread; the rest of the process keeps them).
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <thread>

// False, without running `work`, when the thread could not drop them.
inline bool runBoundByFileModes(const std::function<void()>& work) {
    bool bound = false;
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, data) != 0) return;
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (::syscall(SYS_capset, &header, data) != 0) return;
        bound = true;
        work();
    }).join();
    return bound;
}
