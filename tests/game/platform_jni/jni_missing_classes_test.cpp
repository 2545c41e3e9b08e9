// The same bridge against a JVM whose class path holds none of the platform's classes.
#include "JvmFixture.h"
#include "engine/host/Stage.h"
#include "platform/Twitter.h"
#include "platform/jni/JniHelper.h"
#include "platform/jni/TwitterAndroid.h"
#include "shell/GWPlatformCalls.h"

#include <gtest/gtest.h>

namespace {

using wendle::jni::Helper;

// Initialisation succeeds although the platform's classes cannot be found: their IDs stay null,
// while java.lang.String is present in any JVM. The wrappers have to cope with the null IDs and
// clear the exception a failed class look-up raises.
TEST(JniBridgeWithoutPlatformClasses, EveryCallDoesNothingAndLeavesNoException) {
    JNIEnv* jni = JvmFixture::env();
    EXPECT_TRUE(Helper::isInitialized());
    EXPECT_EQ(Helper::jBundleClassID, nullptr);
    EXPECT_EQ(Helper::jTwitterClassID, nullptr);
    EXPECT_NE(Helper::jStringClassID, nullptr);
    GWHelperFunctions::goToURL("https://a.example/", "");
    GWHelperFunctions::trackScreen("Main Menu");
    GWHelperFunctions::scheduleTicketNotification();
    GWHelperFunctions::enablePush();
    GWHelperFunctions::reportBug();
    EXPECT_FALSE(jni->ExceptionCheck());
    // Without a Bundle class there is nothing to build, so the conversion gives null.
    EXPECT_EQ(Helper::valueMap2jBundle(jni, engine::ValueMap{{"k", "v"}}), nullptr);
    EXPECT_FALSE(jni->ExceptionCheck());
}

// No Java class receives the tweet, yet the callback stays pending instead of being dropped or
// answered with a failure.
TEST(JniBridgeWithoutPlatformClasses, TweetKeepsItsCallbackForAnExportedCompletion) {
    JvmFixture::env();
    int result = -1;
    wendle::twitter::Twitter::tweet("text", "image.png", [&result](int r) { result = r; });
    EXPECT_TRUE(wendle::jni::TwitterAndroid::_currentCallback.isPending());
    // Called directly on the main thread, the completion runs the callback at once, with no frame
    // stepped, and empties the slot.
    wendle::jni::TwitterAndroid::onComplete(1);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(wendle::jni::TwitterAndroid::_currentCallback.isPending());
}

}  // namespace
