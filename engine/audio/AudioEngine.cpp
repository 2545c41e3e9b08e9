/*
 * Holds the one process-wide backend in a function-local static, filled on first use and swapped
 * by setBackend(), so a reference from getInstance() must not be kept across a swap.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudio.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& currentBackend() {
    static std::unique_ptr<AudioEngine> backend;
    return backend;
}
}  // namespace

AudioEngine& AudioEngine::getInstance() {
    std::unique_ptr<AudioEngine>& backend = currentBackend();
    if (!backend) backend = std::make_unique<SilentAudio>();
    return *backend;
}

void AudioEngine::setBackend(std::unique_ptr<AudioEngine> backend) {
    currentBackend() = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}

}  // namespace engine
