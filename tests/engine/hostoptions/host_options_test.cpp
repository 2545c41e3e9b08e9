// The host's command-line flags: good values, defaults, and refusals.
#include "engine/host/HostOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::HostOptions;

struct Case {
    std::vector<const char*> args;
    bool ok;
    int width, height, frames;
    bool headless;
    const char* screenshot;
};

TEST(HostOptions, ParsesTheFlagsItKnows) {
    const Case cases[] = {
        {{}, true, 1024, 768, 0, false, ""},
        {{"--window", "800x600"}, true, 800, 600, 0, false, ""},
        {{"--headless", "--frames", "5", "--screenshot", "/tmp/a.png"}, true, 1024, 768, 5, true, "/tmp/a.png"},
        {{"--unknown", "--headless"}, true, 1024, 768, 0, true, ""},
        {{"--window", "800"}, false, 1024, 768, 0, false, ""},
        {{"--window", "0x600"}, false, 1024, 768, 0, false, ""},
        {{"--window", "800x600x2"}, false, 1024, 768, 0, false, ""},
        {{"--frames", "-3"}, false, 1024, 768, 0, false, ""},
        {{"--frames", "12abc"}, false, 1024, 768, 0, false, ""},
        {{"--headless", "--frames"}, false, 1024, 768, 0, false, ""},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"program"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        HostOptions options;
        std::string error;
        SCOPED_TRACE(testing::Message() << argv.size() - 1 << " arguments, first "
                                        << (c.args.empty() ? "" : c.args[0]));
        EXPECT_EQ(HostOptions::parse(static_cast<int>(argv.size()), argv.data(), options, &error), c.ok);
        EXPECT_EQ(error.empty(), c.ok) << error;
        // A refused command line leaves the options as they were.
        EXPECT_EQ(options.windowWidth, c.width);
        EXPECT_EQ(options.windowHeight, c.height);
        EXPECT_EQ(options.frames, c.frames);
        EXPECT_EQ(options.headless, c.headless);
        EXPECT_EQ(options.screenshot, c.screenshot);
    }
}

}  // namespace
