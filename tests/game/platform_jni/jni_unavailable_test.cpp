/*
 * Reports a single skipped test in place of the JNI bridge tests.
 */
#include <gtest/gtest.h>

TEST(JniBridge, NeedsAJdk) {
    GTEST_SKIP() << "no JDK with <jni.h> and libjvm was found at configure time: the JNI bridge is not "
                    "built and its tests cannot run (install openjdk-17-jdk-headless)";
}
