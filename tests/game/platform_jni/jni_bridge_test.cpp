#include "JvmFixture.h"
#include "deals/OVDeals.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "platform/GameLanguage.h"
#include "platform/PlatformBridge.h"
#include "platform/Twitter.h"
#include "platform/jni/JniHelper.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/RedeemCodes.h"
#include "support/LoopbackHttpServer.h"
#include "support/ReadFile.h"
#include "support/StepUntil.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <pwd.h>
#include <unistd.h>

namespace {

using wendle::jni::Helper;
using Values = engine::ValueVector;
using Map = engine::ValueMap;

// FindClass takes class names with slashes, not dots.
const char* const ACTIVITY = "com/dunmoor/baccarat/DMActivity";
const char* const TWITTER = "com/wendle/twitter/Twitter";

class JniBridge : public ::testing::Test {
protected:
    // Taking the records also empties them, which discards what earlier tests left in the Java
    // statics.
    void SetUp() override {
        jni = JvmFixture::env();
        JvmFixture::callStaticString(ACTIVITY, "takeCalls");
        JvmFixture::callStaticString(TWITTER, "takeTweets");
    }
    // The activity is made available again first, so a test that switched it off cannot affect the
    // next one. The check then catches an exception the test left pending, with which most further
    // JNI calls would not be allowed.
    void TearDown() override {
        setActivityAvailable(true);
        EXPECT_FALSE(jni->ExceptionCheck()) << "a Java exception was left pending";
        *GWUserData::sharedUserData() = GWUserData();
    }

    // Returns the calls recorded since the last take, joined by |, and clears them, so consecutive
    // checks see just their own calls.
    std::string calls() { return JvmFixture::callStaticString(ACTIVITY, "takeCalls"); }

    void setActivityAvailable(bool available) {
        jclass cls = jni->FindClass(ACTIVITY);
        jni->SetStaticBooleanField(cls, jni->GetStaticFieldID(cls, "available", "Z"), available);
        jni->DeleteLocalRef(cls);
    }

    std::string describe(jobject value) {
        jclass bundle = jni->FindClass("android/os/Bundle");
        jmethodID id = jni->GetStaticMethodID(bundle, "describe", "(Ljava/lang/Object;)Ljava/lang/String;");
        auto text = static_cast<jstring>(jni->CallStaticObjectMethod(bundle, id, value));
        std::string copy = Helper::jString2String(jni, text);
        jni->DeleteLocalRef(text);
        jni->DeleteLocalRef(bundle);
        return copy;
    }

    JNIEnv* jni = nullptr;
};

TEST_F(JniBridge, TheTestJvmLeavesNoPerformanceFile) {
    // The JVM names its file after the user and the process, in /tmp whatever TMPDIR says.
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    // For a user named player and process 4242 this is /tmp/hsperfdata_player/4242. SetUp has
    // already started the JVM, so a file it made would be there by now.
    const std::filesystem::path perfFile =
        std::filesystem::path("/tmp") / ("hsperfdata_" + std::string(user->pw_name)) / std::to_string(getpid());
    EXPECT_FALSE(std::filesystem::exists(perfFile)) << perfFile;
}

TEST_F(JniBridge, EachWrapperCallsItsActivityMethodWithItsArguments) {
    // Scheduling shows up as two calls, the removal and then the scheduling. The event with the
    // bytes C3 89 and C3 A9 checks that accented UTF-8 text survives the trip into a Java string
    // and back.
    const struct {
        std::function<void()> call;
        const char* recorded;
    } cases[] = {
        {[] { GWHelperFunctions::goToURL("https://fb.example/dunmoor", "fb://page/42"); },
         "goToURL(https://fb.example/dunmoor,fb://page/42)"},
        {[] { GWHelperFunctions::goToURL("https://plus.example/", ""); }, "goToURL(https://plus.example/,)"},
        {[] { GWHelperFunctions::trackScreen("Baccarat Table"); }, "trackScreen(Baccarat Table)"},
        {[] { GWHelperFunctions::trackEvent("Popup Opened: \xC3\x89t\xC3\xA9"); },
         "trackEvent(Popup Opened: \xC3\x89t\xC3\xA9)"},
        {[] { GWHelperFunctions::removeTicketNotification(); }, "removeTicketNotification()"},
        {[] { GWHelperFunctions::scheduleTicketNotification(); },
         "removeTicketNotification()|scheduleTicketNotification()"},
        {[] { GWHelperFunctions::enablePush(); }, "enablePush()"},
        {[] { GWHelperFunctions::disablePush(); }, "disablePush()"},
        {[] { GWHelperFunctions::reportBug(); }, "reportBug()"},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(calls(), c.recorded);
    }
}

// The removal still goes out with notifications off, so a reminder scheduled earlier does not
// stay.
TEST_F(JniBridge, SchedulingWithNotificationsOffOnlyRemoves) {
    GWUserData::sharedUserData()->localNotifications = false;
    GWHelperFunctions::scheduleTicketNotification();
    EXPECT_EQ(calls(), "removeTicketNotification()");
}

TEST_F(JniBridge, MissingMethodMissingActivityAndThrowingMethodDoNothing) {
    GWHelperFunctions::enableScreenSleep();  // the stand-in has no such method
    EXPECT_FALSE(jni->ExceptionCheck());
    GWHelperFunctions::disableScreenSleep();  // throws in Java
    EXPECT_FALSE(jni->ExceptionCheck());
    EXPECT_EQ(calls(), "disableScreenSleep()");
    setActivityAvailable(false);
    GWHelperFunctions::trackEvent("Spin Wheel");
    EXPECT_EQ(calls(), "");
    setActivityAvailable(true);
    // The bridge recovers by itself: once the activity is back, the same call gets through, with
    // nothing initialised again.
    GWHelperFunctions::trackEvent("Spin Wheel");
    EXPECT_EQ(calls(), "trackEvent(Spin Wheel)");
}

TEST_F(JniBridge, OnlyTheLatestTweetCallbackRunsOnceOnTheMainThread) {
    std::vector<std::string> ran;
    std::thread::id caller;
    wendle::twitter::Twitter::tweet("first", "/data/Screenshot.png",
                                    [&](int r) { ran.push_back("first " + std::to_string(r)); });
    // There is room for one callback, and this one takes the place of the first. Both tweets still
    // reach Java, as the next check shows.
    wendle::twitter::Twitter::tweet("second #Baccarat ", "/data/Screenshot.png", [&](int r) {
        ran.push_back("second " + std::to_string(r));
        caller = std::this_thread::get_id();
    });
    EXPECT_EQ(JvmFixture::callStaticString(TWITTER, "takeTweets"),
              "tweet(first,/data/Screenshot.png)|tweet(second #Baccarat ,/data/Screenshot.png)");
    // Completes with 0 from a Java thread. The callback may touch game state, so it has to wait
    // for a frame on the main thread.
    JvmFixture::callStaticVoid(TWITTER, "completeFromAnotherThread", "(I)V", 0);
    EXPECT_TRUE(ran.empty()) << "the completion waits for the main thread";
    ASSERT_TRUE(stepUntil([&ran] { return !ran.empty(); }));
    EXPECT_EQ(caller, std::this_thread::get_id());
    // The callback was used up by the first completion, so this second one, with 1, finds nothing
    // to run and the list keeps its single entry.
    JvmFixture::callStaticVoid(TWITTER, "completeFromAnotherThread", "(I)V", 1);
    engine::Stage::getInstance().step(0.016f);
    EXPECT_EQ(ran, std::vector<std::string>{"second 0"});
}

TEST_F(JniBridge, HandedOverRedeemCodeIsQueuedOnTheMainThread) {
    const TempDir folder;
    const std::string dir = folder.path();
    // Sends the queue file into the test's own folder.
    engine::FileUtils::getInstance().setWritablePath(dir);
    std::thread::id checkedOn;
    // The hook serves as a probe: it notes the thread it runs on, and a default thread id means it
    // has not run yet.
    RedeemCodes::setQueueCheck([&checkedOn] { checkedOn = std::this_thread::get_id(); });

    jstring code = Helper::string2jString(jni, "SPRING-2024");
    JvmFixture::callStaticVoid(ACTIVITY, "queueRedeemCodeFromAnotherThread", "(Ljava/lang/String;)V", code);
    jni->DeleteLocalRef(code);
    EXPECT_FALSE(std::filesystem::exists(dir + "queuecodes.dat")) << "nothing happens off the main thread";
    ASSERT_TRUE(stepUntil([&checkedOn] { return checkedOn != std::thread::id(); }));
    EXPECT_EQ(checkedOn, std::this_thread::get_id());
    // The code is stored as one line ended by a line feed.
    EXPECT_EQ(readFile(dir + "queuecodes.dat"), "SPRING-2024\n");

    // The hook refers to a local variable, so it is removed before that variable goes.
    RedeemCodes::setQueueCheck(nullptr);
    engine::FileUtils::getInstance().reset();
}

TEST_F(JniBridge, UpdateShopStartsADealsRequestOnTheMainThread) {
    LoopbackHttpServer server;
    // An empty JSON list is a valid answer without any deals, enough to let the request finish.
    server.setReply("/1/deals", LoopbackHttpServer::Reply{200, "[]"});
    const TempDir folder;
    ::setenv("DEALS_BASE_URL", server.baseAddress().c_str(), 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
    OVDeals::sharedDeals()->config(folder.path(), DEALS_PLATFORM_ANDROID, "com.dunmoor.baccarat");

    JvmFixture::callStaticVoid(ACTIVITY, "updateShopFromAnotherThread", "()V");
    // No frame is stepped during this pause, so a request started straight from the Java thread
    // would have time to arrive and be noticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(server.requests().empty()) << "nothing happens off the main thread";
    ASSERT_TRUE(stepUntil([&server] { return !server.requests().empty(); }));
    // The platform and the bundle name given to config come back as the p and b parameters.
    EXPECT_EQ(server.requests()[0], "/1/deals?p=android&b=com.dunmoor.baccarat");
    // Waits for the request to finish while the server and the folder still exist; both are locals
    // of this test.
    ASSERT_TRUE(stepUntil([] { return !OVDeals::sharedDeals()->isCheckingForDeals(); }));

    ::unsetenv("DEALS_BASE_URL");
}

TEST_F(JniBridge, ValuesBecomeBundlesAndArrays) {
    const Map values{{"name", "Chip"},
                     {"count", 3},
                     {"tags", Values{1, "b", true}},
                     {"nested", Map{{"k", false}, {"list", Values{"x"}}}}};
    jobject bundle = Helper::valueMap2jBundle(jni, values);
    // Lists inside a bundle print with S, even the mixed one with a number, a string and a
    // boolean; lists inside an object array, checked below, print with O. Maps become nested
    // bundles in both.
    EXPECT_EQ(describe(bundle), "{count=3, name=Chip, nested={k=false, list=S[x]}, tags=S[1, b, true]}");
    jni->DeleteLocalRef(bundle);

    jobjectArray array = Helper::valueVector2jObjectArray(jni, Values{1.5, Values{2, "c"}, Map{{"k", "v"}}});
    EXPECT_EQ(describe(array), "O[1.5, O[2, c], {k=v}]");
    jni->DeleteLocalRef(array);

    // Numbers turn into their text and a nested list into its printed form, so an empty one
    // becomes [].
    EXPECT_EQ(Helper::valueVector2StringList(Values{7, "z", Values{}}), (std::list<std::string>{"7", "z", "[]"}));
}

TEST_F(JniBridge, StringListsAndStringsRoundTrip) {
    // Covers an empty list, plain text, two-byte UTF-8 characters, and an empty string in the
    // middle, which must not be dropped.
    const std::list<std::string> cases[] = {{}, {"a"}, {"\xC3\xA9t\xC3\xA9", "", "x y"}};
    for (const auto& strings : cases) {
        jobjectArray array = Helper::stringList2jStringArray(jni, strings);
        EXPECT_EQ(Helper::jStringArray2StringList(jni, array), strings);
        jni->DeleteLocalRef(array);
    }
    // A null reference from Java reads as an empty string or an empty list.
    EXPECT_EQ(Helper::jString2String(jni, nullptr), "");
    EXPECT_TRUE(Helper::jStringArray2StringList(jni, nullptr).empty());
}

// The phone's language is the JVM's default locale, as a tag the game's choice reads.
TEST_F(JniBridge, TheSystemLocaleIsTheJvmsDefaultLocale) {
    jclass locale = jni->FindClass("java/util/Locale");
    ASSERT_NE(locale, nullptr);
    jmethodID forTag = jni->GetStaticMethodID(locale, "forLanguageTag", "(Ljava/lang/String;)Ljava/util/Locale;");
    jmethodID setDefault = jni->GetStaticMethodID(locale, "setDefault", "(Ljava/util/Locale;)V");
    jmethodID getDefault = jni->GetStaticMethodID(locale, "getDefault", "()Ljava/util/Locale;");
    // The default locale belongs to the whole JVM, so the old one is kept here and set back at the
    // end.
    jobject before = jni->CallStaticObjectMethod(locale, getDefault);
    // The bridge reports the tag as it stands; GameLanguage makes the choice. zh-TW therefore
    // comes through unchanged and only then becomes en.
    for (const auto& [tag, language] : {std::pair{"zh-Hans-CN", "zh-Hans"}, {"zh-TW", "en"}, {"en-GB", "en"}}) {
        jstring text = Helper::string2jString(jni, tag);
        jobject wanted = jni->CallStaticObjectMethod(locale, forTag, text);
        jni->CallStaticVoidMethod(locale, setDefault, wanted);
        const std::string reported = PlatformBridge::current().systemLocale();
        EXPECT_EQ(reported, tag);
        EXPECT_STREQ(GameLanguage::fromLocale(reported), language) << tag;
        jni->DeleteLocalRef(wanted);
        jni->DeleteLocalRef(text);
    }
    jni->CallStaticVoidMethod(locale, setDefault, before);
    jni->DeleteLocalRef(before);
    jni->DeleteLocalRef(locale);
}

}  // namespace
