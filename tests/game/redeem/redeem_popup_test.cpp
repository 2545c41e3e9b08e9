// The redeem popup and the queue check against a real HTTP server on loopback: the three-second wait,
// the used-codes check, each answer of the service, one code at a time, and closing the popup.
#include "deals/OVDeals.h"
#include "shell/GWForegroundChecks.h"
#include "shell/GWUserDataSave.h"
#include "shell/RedeemCodes.h"
#include "shell/RedeemPopup.h"
#include "support/LoopbackHttpServer.h"
#include "support/ReadFile.h"
#include "support/ShellFixture.h"
#include "support/StepUntil.h"
#include "widgets/GWMessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using Reply = LoopbackHttpServer::Reply;
using Mode = LoopbackHttpServer::Mode;

constexpr const char* REDEEM_PATH = "/1/redeem";
constexpr int FRAMES_PER_SECOND = 60;

// Joins the parts under test: queueing a code runs openNextRedeemCode, which opens a popup when a
// header bar is present, and stepping frames moves the popup through its wait to a request on the
// loopback server.
class RedeemPopupTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ::setenv("DEALS_TIMEOUT_MS", "1500", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
        configure(server.baseAddress());
        RedeemCodes::setQueueCheck(GWHelperFunctions::openNextRedeemCode);
        ASSERT_NE(addHeaderBar(), nullptr);
        // Forgets the calls recorded during set-up, so a test sees only its own.
        calls.clear();
    }
    void TearDown() override {
        // OVDeals is shared between tests, so a request still running has to end before the server
        // goes away and the next test starts.
        EXPECT_TRUE(stepUntil([] { return !OVDeals::sharedDeals()->isRedeeming(); }));
        RedeemCodes::setQueueCheck(nullptr);
        ::unsetenv("DEALS_BASE_URL");
        ShellFixture::TearDown();
    }

    void configure(const std::string& base) {
        ::setenv("DEALS_BASE_URL", base.c_str(), 1);
        // Runs after the address variable is set, so that a second call can move the service
        // elsewhere, as ServiceDownIsARefusal does.
        OVDeals::sharedDeals()->config(folder.path(), DEALS_PLATFORM_ANDROID, "com.dunmoor.baccarat");
    }
    void queue(const char* code) {
        GWUserData::sharedUserData()->addRedeemCodeToQueue(code);
        frames(1);
    }
    // Turns seconds into whole frames: 2.9 gives 174 and 3.1 gives 186, just under and just over
    // the 180 frames of the wait.
    void seconds(float time) { frames(static_cast<int>(time * FRAMES_PER_SECOND)); }
    // Until the popup is done with its code and the request has ended; then the box builds.
    void finish() {
        // An empty m_RedeemCode is the sign that the popup has let go of its code. A failed ASSERT
        // here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(stepUntil([] { return RedeemPopup::m_RedeemCode[0] == '\0'; })) << "the popup never finished";
        frames(2);
    }
    std::vector<RedeemPopup*> popups() const { return childrenOf<RedeemPopup>(scene); }
    int redeemRequests() const {
        int count = 0;
        // Matches the start of the target, so a request counts whatever query follows the path.
        for (const std::string& target : server.requests())
            count += target.rfind(REDEEM_PATH, 0) == 0 ? 1 : 0;
        return count;
    }
    std::string usedCodes() const { return readFile(folder.path() + "redeemcodes.dat", ""); }
    std::vector<std::string> queued() const { return RedeemCodes::queuedCodes(folder.path()); }
    long long chips() const { return GWUserData::sharedUserData()->chips; }
    int tickets() const { return GWUserData::sharedUserData()->tickets; }

    // Searches the tree depth first for a label whose whole text matches. A label under a hidden
    // parent does not count, although the walk still passes through it.
    bool shows(const std::string& text, const engine::Node* from = nullptr) const {
        const engine::Node* node = from != nullptr ? from : scene;
        for (const engine::Node* child : node->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            if (label != nullptr && label->getString() == text && engine::isVisibleInTree(*label)) return true;
            if (shows(text, child)) return true;
        }
        return false;
    }
    void closeBox() {
        if (GWButton* okay = buttonLabelled("OK")) tap(okay);
        frames(2);
    }

    // Built anew for each test, so its list of requests starts empty.
    LoopbackHttpServer server;
};

TEST_F(RedeemPopupTest, ShowsTheCodeWaitsThreeSecondsThenAsks) {
    server.setReply(REDEEM_PATH, Reply{200, R"([{"value":2500,"currency":1}])"});
    queue("WELCOME");
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_STREQ(popups()[0]->getPopupName(), "Redeem Code");
    EXPECT_TRUE(shows("WELCOME"));
    EXPECT_TRUE(shows("Contacting the server, please wait..."));
    EXPECT_TRUE(shows("Redeeming your code"));
    EXPECT_EQ(RedeemPopup::getStatus(), "waiting WELCOME");
    seconds(2.9f);
    EXPECT_EQ(redeemRequests(), 0);
    // The code leaves the file only when its request starts, so closing the popup during the wait
    // cannot lose it.
    EXPECT_EQ(queued(), std::vector<std::string>{"WELCOME"}) << "queued until its request starts";
    seconds(0.2f);
    EXPECT_TRUE(queued().empty());
    finish();
    ASSERT_EQ(redeemRequests(), 1);
    EXPECT_NE(server.requests()[0].find("c=WELCOME"), std::string::npos);
}

TEST_F(RedeemPopupTest, EachAnswerOfTheService) {
    struct Case {
        const char* name;
        Reply reply;
        long long chipsGained;
        int ticketsGained;
        const char* title;
        const char* text;
    };
    const char* refusedTitle = "Code Not Redeemed";
    const char* refusedText = "This code could not be redeemed. Check the code and your connection, then try again.";
    // Currency 1 pays chips and 2 pays tickets, and an amount of one takes the singular word. The
    // server error carries a body that would pay 2,500, which shows that the status alone refuses
    // it. The endless reply is ended by the 1500 ms time-out from SetUp.
    const Case cases[] = {
        {"chips",
         {200, R"([{"value":2500,"currency":1}])"},
         2500,
         0,
         "Code Redeemed!",
         "Your code was worth 2,500 Chips.\nEnjoy your reward!"},
        {"one ticket, further elements ignored",
         {200, R"([{"value":1,"currency":2},{"value":9,"currency":1}])"},
         0,
         1,
         "Code Redeemed!",
         "Your code was worth 1 Ticket.\nEnjoy your reward!"},
        {"one chip",
         {200, R"([{"value":1,"currency":1}])"},
         1,
         0,
         "Code Redeemed!",
         "Your code was worth 1 Chip.\nEnjoy your reward!"},
        {"refused", {200, "[]"}, 0, 0, refusedTitle, refusedText},
        {"garbage", {200, "<html>oops"}, 0, 0, refusedTitle, refusedText},
        {"server error", {500, R"([{"value":2500,"currency":1}])"}, 0, 0, refusedTitle, refusedText},
        {"unknown currency", {200, R"([{"value":5,"currency":3}])"}, 0, 0, refusedTitle, refusedText},
        {"slow past the time-out", {200, "[]", Mode::Endless}, 0, 0, refusedTitle, refusedText},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own code, CODE0, CODE1 and so on, because a code granted in one row
        // would be turned away as used in the next.
        const std::string code = "CODE" + std::to_string(index++);
        server.setReply(REDEEM_PATH, c.reply);
        const long long chipsBefore = chips();
        const int ticketsBefore = tickets();
        // The used-codes file keeps growing over the rows, so each grant is compared with the
        // contents before it.
        const std::string usedBefore = usedCodes();
        queue(code.c_str());
        seconds(3.1f);
        finish();
        EXPECT_TRUE(popups().empty());
        EXPECT_EQ(chips() - chipsBefore, c.chipsGained);
        EXPECT_EQ(tickets() - ticketsBefore, c.ticketsGained);
        EXPECT_EQ(GWMessageBox::getCount(), 1);
        EXPECT_TRUE(shows(c.title));
        EXPECT_TRUE(shows(c.text));
        const bool granted = c.chipsGained > 0 || c.ticketsGained > 0;
        EXPECT_EQ(usedCodes(), granted ? usedBefore + code + "\n" : usedBefore) << "only a grant is recorded";
        EXPECT_EQ(called("trackEvent(Redeem Code)"), granted);
        if (granted) {
            // The grant is saved at once.
            *GWUserData::sharedUserData() = GWUserData();
            // The record in memory has just been replaced by a new one, so the chips checked next
            // have to come from the save.
            loadUserData();
            EXPECT_EQ(chips() - chipsBefore, c.chipsGained);
        }
        EXPECT_TRUE(queued().empty()) << "a refused code is not retried on its own";
        // The box has to go before the next row, which again expects exactly one.
        closeBox();
        calls.clear();
    }
}

TEST_F(RedeemPopupTest, ServiceDownIsARefusal) {
    std::string address;
    {
        // The server takes an address and gives it up at the end of the block, which leaves a
        // well-formed address that refuses connections.
        LoopbackHttpServer gone;
        address = gone.baseAddress();
    }  // nothing listens there any more
    configure(address);
    queue("NOBODY");
    seconds(3.1f);
    finish();
    EXPECT_TRUE(shows("Code Not Redeemed"));
    EXPECT_EQ(usedCodes(), "");
    EXPECT_EQ(RedeemPopup::getStatus(), "refused NOBODY");
}

TEST_F(RedeemPopupTest, AUsedCodeIgnoringCaseAndSpacesSendsNothing) {
    // The stored "lucky 7" and the queued "LUCKY7" are equal once case and spaces are ignored. The
    // reply would pay 2,500, so an unchanged balance also speaks against a request.
    std::ofstream(folder.path() + "redeemcodes.dat") << "\nlucky 7\n";
    server.setReply(REDEEM_PATH, Reply{200, R"([{"value":2500,"currency":1}])"});
    const long long before = chips();
    queue("LUCKY7");
    seconds(3.1f);
    finish();
    EXPECT_EQ(redeemRequests(), 0);
    EXPECT_TRUE(shows("Already Redeemed"));
    EXPECT_TRUE(shows("This code has already been redeemed on this device."));
    EXPECT_EQ(chips(), before);
    EXPECT_TRUE(queued().empty()) << "a used code leaves the queue";
    EXPECT_EQ(RedeemPopup::getStatus(), "used LUCKY7");
}

TEST_F(RedeemPopupTest, CodesQueuedWhileOneIsInFlightWaitTheirTurn) {
    server.setReply(REDEEM_PATH, Reply{200, R"([{"value":100,"currency":1}])", Mode::Delayed});
    const long long before = chips();
    queue("FIRST");
    seconds(3.1f);
    // The delayed reply keeps the request open past the wait, which leaves time to queue another
    // code.
    ASSERT_TRUE(OVDeals::sharedDeals()->isRedeeming());
    queue("SECOND");
    // Queueing has already run the check once. Asking again must not open a second popup over the
    // first.
    GWHelperFunctions::checkRedeemCodeQueue();
    frames(1);
    EXPECT_EQ(popups().size(), 1u) << "one popup at a time";
    EXPECT_EQ(queued(), std::vector<std::string>{"SECOND"});
    finish();
    EXPECT_EQ(chips(), before + 100);
    closeBox();

    GWHelperFunctions::checkRedeemCodeQueue();
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_TRUE(shows("SECOND"));
    seconds(3.1f);
    finish();
    // Two grants of 100 each, so neither code was lost or paid twice.
    EXPECT_EQ(chips(), before + 200);
    EXPECT_EQ(usedCodes(), "FIRST\nSECOND\n");
    EXPECT_EQ(redeemRequests(), 2);
}

TEST_F(RedeemPopupTest, ClosedWhileTheRequestRunsCreditsNothingAndLosesNoQueuedCode) {
    server.setReply(REDEEM_PATH, Reply{200, R"([{"value":100,"currency":1}])", Mode::Delayed});
    const long long before = chips();
    queue("FIRST");
    queue("SECOND");
    seconds(3.1f);
    ASSERT_EQ(popups().size(), 1u);
    popups()[0]->onCloseButtonPressed();
    frames(1);
    EXPECT_TRUE(popups().empty());
    // The code is freed at once although the request goes on, so from here only isRedeeming holds
    // back the next popup.
    EXPECT_EQ(RedeemPopup::m_RedeemCode[0], '\0');

    GWHelperFunctions::checkRedeemCodeQueue();
    frames(1);
    EXPECT_TRUE(popups().empty()) << "no second request while the first still runs";
    ASSERT_TRUE(stepUntil([] { return !OVDeals::sharedDeals()->isRedeeming(); }));
    // Extra frames give a late result the chance to arrive before the balance is checked.
    frames(5);
    EXPECT_EQ(chips(), before) << "the result of a closed popup is dropped";
    EXPECT_EQ(usedCodes(), "");
    EXPECT_EQ(GWMessageBox::getCount(), 0);
    EXPECT_EQ(RedeemPopup::getStatus(), "closed FIRST");
    // FIRST left the queue when its request started and is not put back. SECOND was never taken
    // out.
    EXPECT_EQ(queued(), std::vector<std::string>{"SECOND"});

    GWHelperFunctions::checkRedeemCodeQueue();
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_TRUE(shows("SECOND"));
}

TEST_F(RedeemPopupTest, ClosedWhileWaitingSendsNothingAndTheCodeLeavesTheQueue) {
    server.setReply(REDEEM_PATH, Reply{200, R"([{"value":100,"currency":1}])"});
    queue("PATIENT");
    queue("NEXT");
    seconds(1);
    popups()[0]->onCloseButtonPressed();
    seconds(3);
    EXPECT_EQ(redeemRequests(), 0);
    EXPECT_EQ(usedCodes(), "");
    EXPECT_EQ(queued(), std::vector<std::string>{"NEXT"}) << "a code the player saw and closed is done with";
    GWHelperFunctions::checkRedeemCodeQueue();
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_TRUE(shows("NEXT"));
    EXPECT_FALSE(shows("PATIENT"));
}

TEST_F(RedeemPopupTest, WithoutAServiceTheCodeIsRefusedOnce) {
    configure("");
    queue("NOWHERE");
    seconds(3.1f);
    finish();
    EXPECT_TRUE(shows("Code Not Redeemed"));
    EXPECT_EQ(RedeemPopup::getStatus(), "refused NOWHERE");
    EXPECT_TRUE(queued().empty()) << "the refusal box must not come back at every check";
    closeBox();
    GWHelperFunctions::checkRedeemCodeQueue();
    frames(2);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(GWMessageBox::getCount(), 0);
}

TEST_F(RedeemPopupTest, LeavingTheScreenFreesTheCode) {
    server.setReply(REDEEM_PATH, Reply{200, R"([{"value":100,"currency":1}])"});
    queue("AWAY");
    // Replaces the scene without pressing the close button. m_RedeemCode is static and outlives
    // the popup, so it has to be emptied on this way out too, or the code would still look in
    // progress.
    GWSceneManager::sharedSceneManager()->runScene(GWScene::create());
    seconds(3);
    EXPECT_EQ(RedeemPopup::m_RedeemCode[0], '\0');
    EXPECT_EQ(redeemRequests(), 0);
    EXPECT_EQ(queued(), std::vector<std::string>{"AWAY"});
}

TEST_F(RedeemPopupTest, WaitsForAHeaderBar) {
    // Takes the header bar away with everything else in the scene.
    scene->removeAllChildren();
    frames(1);
    ASSERT_EQ(HeaderBar::getCurrentInstance(), nullptr);
    queue("LATER");
    EXPECT_TRUE(popups().empty());
    // The check found no header bar and left the code in the file, so a later check can still open
    // it.
    EXPECT_EQ(queued(), std::vector<std::string>{"LATER"});
    ASSERT_NE(addHeaderBar(), nullptr);
    GWHelperFunctions::checkRedeemCodeQueue();
    EXPECT_EQ(popups().size(), 1u);
}

// The format is treated as plain text, not handed to a printf-style call: a third %s, a %d or a
// lone percent sign is copied as it stands, and a format with fewer places leaves the spare text
// out.
TEST(RedeemSuccessText, OnlyTheFirstTwoPercentSAreFilled) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"Your code was worth %s %s.", "Your code was worth 2,500 Chips."},
        {"100% free: %s %s %s %d", "100% free: 2,500 Chips %s %d"},
        {"only %s", "only 2,500"},
        {"no texts at all %", "no texts at all %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedeemPopup::fillSuccessText(c.format, "2,500", "Chips"), c.expected) << c.format;
    }
}

}  // namespace
