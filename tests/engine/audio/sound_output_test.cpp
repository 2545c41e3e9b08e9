/*
 * Checks how the probe decides whether the machine can play sound, from a card list file, a
 * runtime folder and a server name. Each case builds these inputs in its own temp folder, so the
 * real machine has no influence.
 */
#include "engine/audio/SoundOutput.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundOutput, ACardOrASoundServerCounts) {
    const struct {
        const char* name;
        const char* cards;   // null: no list at all
        const char* socket;  // under the runtime folder; null: none
        const char* server;
        bool expected;
    } cases[] = {
        {"no list, nothing else", nullptr, nullptr, "", false},
        {"an empty list", "--- no soundcards ---\n", nullptr, "", false},
        {"one card", " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n                      HDA Intel PCH at 0xf\n",
         nullptr, "", true},
        {"second card only", "text\n 1 [USB            ]: USB-Audio - Headset\n", nullptr, "", true},
        {"a pulse socket", "--- no soundcards ---\n", "pulse/native", "", true},
        {"a pipewire socket", nullptr, "pipewire-0", "", true},
        {"another socket", nullptr, "bus", "", false},
        {"a named server", nullptr, nullptr, "tcp:10.0.0.2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        engine::SoundOutputProbe probe;
        // A null list becomes a path that does not exist, which must count the same as a list
        // without cards.
        probe.cardsFile = c.cards ? dir.write("cards", c.cards) : dir.path() + "missing";
        probe.runtimeDir = dir.path() + "run";
        // The socket is only an ordinary empty file, so the probe has to go by its path, not its
        // type.
        if (c.socket) dir.write(std::string("run/") + c.socket, "");
        probe.namedServer = c.server;
        EXPECT_EQ(engine::hasSoundOutput(probe), c.expected);
    }
}

}  // namespace
