/*
 * Checks where log lines go: diagnostics to standard output and only when verbose, warnings to
 * standard error whether verbose or not, each distinct text once. The verbose switch and the
 * memory of given warnings are shared by the whole process, so the test sets both up before it
 * captures output.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Printed {
    std::string out, err;
};

template <class Body> Printed printedBy(Body body) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    body();
    Printed printed;
    printed.out = testing::internal::GetCapturedStdout();
    printed.err = testing::internal::GetCapturedStderr();
    return printed;
}

TEST(Log, DiagnosticsShowOnlyWhenVerboseAndWarningsGoToStandardErrorOnceEach) {
    // An earlier test in this process may already have given one of these warnings, which would
    // silence it here.
    engine::forgetWarnings();
    engine::setVerbose(false);
    const Printed quiet = printedBy([] {
        engine::logLine("PLATFORM", "trackScreen Main Menu");
        engine::logLinef("DEALS", "%d bytes", 12);
        for (int i = 0; i < 3; ++i)
            engine::logWarning("SAVE", "could not write /x/savedata.dat: No space left on device");
        engine::logWarningf("SAVE", "could not write %s", "/y/savedata.dat");
    });
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err,
              "SAVE: could not write /x/savedata.dat: No space left on device\nSAVE: could not write /y/savedata.dat\n");

    engine::setVerbose(true);
    const Printed verbose = printedBy([] {
        engine::logLine("PLATFORM", "trackScreen Main Menu");
        engine::logLinef("DEALS", "%d bytes", 12);
        // Its text equals the one logWarningf built above from a format and a path, so repeats are
        // recognised by the finished text.
        engine::logWarning("SAVE", "could not write /y/savedata.dat");
    });
    engine::setVerbose(false);
    EXPECT_EQ(verbose.out, "PLATFORM: trackScreen Main Menu\nDEALS: 12 bytes\n");
    EXPECT_EQ(verbose.err, "") << "a warning already given is not repeated";
}

}  // namespace
