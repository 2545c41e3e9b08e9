// A value naming one run of an action on a node. Stale handles (finished or stopped runs) are harmless:
// every query and stop by handle checks that the run still exists.
#pragma once

#include <cstdint>

namespace engine {

struct ActionHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ActionHandle&) const = default;
};

}  // namespace engine
