#include <gtest/gtest.h>

TEST(JniBridge, NeedsAJvm) {
    GTEST_SKIP() << JNI_UNAVAILABLE;
}
