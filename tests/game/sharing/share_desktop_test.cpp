// Sharing on the desktop from end to end: a real frame captured into the writable folder, the share
// address opened with the text, and the reward following the browser's answer.
#include "engine/files/FileUtils.h"
#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "platform/DesktopPlatformBridge.h"
#include "platform/WebAddress.h"
#include "shell/CalendarDate.h"
#include "shell/GWUserData.h"
#include "shell/ShareHelper.h"
#include "support/FakeXdgOpen.h"
#include "support/StepUntil.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>

namespace {

// The desktop bridge, watched: the events it reports and the answers its tweets get.
class WatchedDesktopBridge final : public PlatformBridge {
public:
    // Both lists are held by reference and belong to the fixture, so they have to outlive the
    // bridge.
    WatchedDesktopBridge(std::vector<std::string>& events, std::vector<int>& answers)
        : inner({"", "https://share.example/intent?text="}), events(events), answers(answers) {}
    void goToURL(const std::string& url, const std::string& appUrl) override { inner.goToURL(url, appUrl); }
    void trackScreen(const std::string& name) override { inner.trackScreen(name); }
    void trackEvent(const std::string& name) override {
        events.push_back(name);
        inner.trackEvent(name);
    }
    void removeTicketNotification() override { inner.removeTicketNotification(); }
    void scheduleTicketNotification() override { inner.scheduleTicketNotification(); }
    void enablePush() override { inner.enablePush(); }
    void disablePush() override { inner.disablePush(); }
    void enableScreenSleep() override { inner.enableScreenSleep(); }
    void disableScreenSleep() override { inner.disableScreenSleep(); }
    void reportBug() override { inner.reportBug(); }
    void tweet(const std::string& message, const std::string& imagePath, TweetCallback callback) override {
        // The answer is noted and the callback run in the same call, so a test that waits for the
        // answer finds the reward settled as well. The lambda holds this, so the bridge has to
        // stay installed until the answer comes.
        inner.tweet(message, imagePath, [this, callback](int result) {
            answers.push_back(result);
            callback(result);
        });
    }

private:
    DesktopPlatformBridge inner;
    std::vector<std::string>& events;
    std::vector<int>& answers;
};

class DesktopShare : public ::testing::Test {
protected:
    // One headless host serves the whole suite. It has to be open before SetUp, which hands its
    // renderer to the stage.
    static void SetUpTestSuite() {
        engine::HostOptions options;
        options.windowWidth = 160;
        options.windowHeight = 120;
        options.headless = true;
        host = std::make_unique<engine::SdlHost>(options);
        ASSERT_TRUE(host->open());
    }
    static void TearDownTestSuite() { host.reset(); }

    void SetUp() override {
        ASSERT_TRUE(browser.ready());
        ASSERT_FALSE(data.path().empty());
        engine::Stage& stage = engine::Stage::getInstance();
        // Clears what an earlier test left in the shared stage, before the renderer and sizes are
        // set for this one.
        stage.reset();
        stage.setRenderer(&host->renderer());
        stage.setFrameSize(160, 120);
        stage.setDesignResolutionSize(160, 120, engine::ResolutionPolicy::FixedHeight);
        engine::Scene* scene = engine::Scene::create();
        // A plain coloured layer gives the capture a real frame to read.
        scene->addChild(engine::ColorLayer::create(engine::Color4B(200, 30, 30, 255)));
        stage.runWithScene(scene);
        engine::FileUtils::getInstance().setWritablePath(data.path());
        PlatformBridge::install(std::make_unique<WatchedDesktopBridge>(events, answers));
        *GWUserData::sharedUserData() = GWUserData();
        // The clock reads now through this, so TearDown has to remove it before the fixture goes.
        CalendarDate::setClock([this] { return now; });
    }
    void TearDown() override {
        CalendarDate::setClock(nullptr);
        // Drops the watching bridge while the lists it refers to still exist.
        PlatformBridge::install(nullptr);
        engine::FileUtils::getInstance().setWritablePath("");
        engine::Stage::getInstance().reset();
        *GWUserData::sharedUserData() = GWUserData();
    }

    static inline std::unique_ptr<engine::SdlHost> host;
    FakeXdgOpen browser;
    TempDir data;
    std::vector<std::string> events;
    std::vector<int> answers;
    // A fixed time keeps all the shares of a test on the same day, whenever it runs.
    std::time_t now = 1798000000;  // December 2026
};

TEST_F(DesktopShare, CaptureOpensTheShareAddressAndTheBrowsersAnswerDecidesTheReward) {
    const std::string screenshot = data.path() + ShareHelper::SCREENSHOT_FILE_NAME;
    const std::string address =
        "https://share.example/intent?text=" + WebAddress::percentEncode(ShareHelper::shareText());
    // The rows build on each other. Browser status 3 gives answer 1 and leaves the chips at 500.
    // Status 0 gives answer 0 and pays 400, making 900. The third share also succeeds but falls on
    // the same day, so the chips stay at 900 and a free share is reported after the paid one.
    const struct {
        const char* browserStatus;
        int answer;
        long long chipsAfter;
        // Holds every event since the start of the test, not just those of its own row.
        std::vector<std::string> events;
    } shares[] = {
        {"3", 1, 500, {}},  // the browser could not be opened: nothing is paid
        {"0", 0, 900, {"Misc: Shared for chips"}},
        {"0", 0, 900, {"Misc: Shared for chips", "Misc: Shared for free"}},  // the same day again
    };
    for (std::size_t i = 0; i < std::size(shares); ++i) {
        SCOPED_TRACE(i);
        // Removes the last picture, so the file found below was written by this share.
        std::filesystem::remove(screenshot);
        browser.setStatus(shares[i].browserStatus);
        ShareHelper::share();
        // The browser's answer arrives while frames are stepped, not inside share(), so the test
        // waits until this row's answer has been added.
        ASSERT_TRUE(stepUntil([&] { return answers.size() == i + 1; }));
        EXPECT_EQ(answers.back(), shares[i].answer);
        EXPECT_TRUE(std::filesystem::exists(screenshot));
        // Each share adds two entries to the fake browser's record and the address is the second,
        // so the rows look at entries 1, 3 and 5.
        EXPECT_EQ(browser.opened().at(2 * i + 1), address);
        EXPECT_EQ(GWUserData::sharedUserData()->chips, shares[i].chipsAfter);
        EXPECT_EQ(events, shares[i].events);
    }
}

}  // namespace
