#include "engine/base/Random.h"

#include <chrono>

namespace engine {

std::mt19937& randomEngine() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

void seedRandomEngine(std::uint32_t seed) { randomEngine().seed(seed); }

}  // namespace engine
