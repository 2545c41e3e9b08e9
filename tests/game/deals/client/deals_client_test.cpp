/*
 * Runs the shared deals client against a loopback HTTP server and checks the requests it sends,
 * the cache files it leaves, the listeners it tells and the redeem results it hands out. A test
 * sets the server's reply, starts a request, waits for the worker to end and then looks at the
 * outcome. Finishing a download does not notify anyone by itself: listeners hear of a new cache in
 * tick(). Since the client is shared between tests, each test points it at its own server first,
 * and listeners local to a test have to be removed again.
 */
#include "DealsClientFixture.h"
#include "support/LoopbackHttpServer.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using Reply = LoopbackHttpServer::Reply;
using Mode = LoopbackHttpServer::Mode;

// The client's queries take no time argument, so the window is made wide enough to hold the real
// date.
const std::string DEALS_A = R"([{"startDate":"2020-01-01 00:00:00","endDate":"2099-01-01 00:00:00",)"
                            R"("dealTargetCurrency":1,"dealType":0,"dealValue":2.0,"dealCurrency":0}])";
// Same length as DEALS_A, one byte different.
const std::string DEALS_B = R"([{"startDate":"2020-01-01 00:00:00","endDate":"2099-01-01 00:00:00",)"
                            R"("dealTargetCurrency":1,"dealType":0,"dealValue":3.0,"dealCurrency":0}])";

class DealsClient : public DealsClientFixture {
protected:
    // The server is a member and is already built when this runs, so its address can be passed on.
    void SetUp() override {
        DealsClientFixture::SetUp();
        configure(server.baseAddress());
    }

    // One forced request answered with `reply`; returns the listener's count after the next tick.
    int fetchAndTick(const Reply& reply) {
        // Replies are keyed by the bare path, while requests() lists the path with its query.
        server.setReply("/1/deals", reply);
        // The listener keeps counting through a whole test, so the difference is returned, not the
        // total.
        const int before = listener.notified;
        fetchDeals();
        // Zero seconds deliver a pending notification without moving the request timer forward.
        deals->tick(0);
        return listener.notified - before;
    }

    // As a member it lives until after TearDown(), so a worker still running at that point finds
    // its server up.
    LoopbackHttpServer server;
};

// The new answer is stored before anyone is told: the count stays 0 after the worker ends, becomes
// 1 at the first tick and does not rise at the second. The temporary file must be gone once the
// answer is in the cache.
TEST_F(DealsClient, StoresTheAnswerAndTellsListenersAtTheNextTick) {
    server.setReply("/1/deals", Reply{200, DEALS_A});
    fetchDeals();
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/1/deals?p=android&b=com.dunmoor.baccarat"});
    EXPECT_EQ(readFile(path("deals_cache.json")), DEALS_A);
    EXPECT_EQ(readFile(path("deals_tmp_cache.json")), "<missing>");
    EXPECT_EQ(listener.notified, 0);
    deals->tick(0);
    EXPECT_EQ(listener.notified, 1);
    deals->tick(0);
    EXPECT_EQ(listener.notified, 1);
    EXPECT_EQ(deals->currencyMultiplierForCurrency1(), 2.0);
    EXPECT_EQ(deals->currencyMultiplierForCurrency2(), 1.0);
}

// Both answers have the same length, so comparing sizes alone would miss the change from 2.0 to
// 3.0. An identical answer must not cause a notification either.
TEST_F(DealsClient, IdenticalAnswerChangesNothingAndOneByteDifferenceReplaces) {
    EXPECT_EQ(fetchAndTick(Reply{200, DEALS_A}), 1);
    EXPECT_EQ(fetchAndTick(Reply{200, DEALS_A}), 0);
    EXPECT_EQ(readFile(path("deals_cache.json")), DEALS_A);
    EXPECT_EQ(fetchAndTick(Reply{200, DEALS_B}), 1);
    EXPECT_EQ(readFile(path("deals_cache.json")), DEALS_B);
    EXPECT_EQ(deals->currencyMultiplierForCurrency1(), 3.0);
}

// The listeners are told in the order they were added: the fixture's, then the remover, then its
// victim. The victim is taken out while the round is under way and before its turn, so the loop
// over listeners has to cope with a list that shrinks under it.
TEST_F(DealsClient, AListenerRemovedWhileOthersAreToldIsNotTold) {
    struct Remover final : OVDealsDealsListener {
        OVDeals* deals = nullptr;
        OVDealsDealsListener* victim = nullptr;
        void onDealsDataUpdated() override { deals->removeDealsListener(victim); }
    };
    CountingListener removed;
    Remover remover;
    remover.deals = deals;
    remover.victim = &removed;
    deals->addDealsListener(&remover);
    deals->addDealsListener(&removed);
    EXPECT_EQ(fetchAndTick(Reply{200, DEALS_A}), 1) << "the fixture's listener, registered first";
    EXPECT_EQ(removed.notified, 0);
    // Both are locals while the client outlives the test, so neither may stay registered. The
    // victim is removed a second time here, which has to work as well.
    deals->removeDealsListener(&remover);
    deals->removeDealsListener(&removed);
}

// The error replies carry the valid DEALS_B, so storing a body without regard to its status would
// show as a changed cache. The last row is well-formed JSON but no list, so parsing alone is not
// enough to accept an answer. The endless body needs the client to give up by itself, as the
// fixture waits for the worker to end.
TEST_F(DealsClient, FailedOrUnreadableAnswersKeepTheCache) {
    ASSERT_EQ(fetchAndTick(Reply{200, DEALS_A}), 1);
    const struct {
        const char* what;
        Reply reply;
    } cases[] = {
        {"not found", Reply{404, DEALS_B}},
        {"server error", Reply{500, DEALS_B}},
        {"HTML page", Reply{200, "<html><body>Gateway</body></html>", Mode::Whole, "text/html"}},
        {"truncated body", Reply{200, DEALS_B.substr(0, 40), Mode::Truncated}},
        {"body that never ends", Reply{200, DEALS_B.substr(0, 40), Mode::Endless}},
        {"empty body", Reply{200, ""}},
        {"object instead of a list", Reply{200, R"({"dealValue":9})"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fetchAndTick(c.reply), 0) << c.what;
        EXPECT_EQ(readFile(path("deals_cache.json")), DEALS_A) << c.what;
        EXPECT_EQ(readFile(path("deals_tmp_cache.json")), "<missing>") << c.what;
    }
    EXPECT_EQ(deals->currencyMultiplierForCurrency1(), 2.0);
}

TEST_F(DealsClient, AnswersPastTheSizeCapFailWhetherAnnouncedOrNot) {
    ASSERT_EQ(fetchAndTick(Reply{200, DEALS_A}), 1);
    // A JSON array of exactly `bytes` bytes.
    const auto arrayOf = [](std::size_t bytes) { return "[" + std::string(bytes - 2, ' ') + "]"; };
    // 1048576 bytes. arrayOf() fills the space between the brackets with blanks, so the body is
    // valid JSON at any size and only its length can make it fail.
    const std::size_t cap = 1024 * 1024;
    const struct {
        const char* what;
        Reply reply;
        bool stored;
    } cases[] = {
        {"at the cap", Reply{200, arrayOf(cap)}, true},
        {"one byte past, announced", Reply{200, arrayOf(cap + 1)}, false},
        {"one byte past, unannounced", Reply{200, arrayOf(cap + 1), Mode::Unsized}, false},
        {"fifty megabytes", Reply{200, arrayOf(50 * cap), Mode::Unsized}, false},
    };
    for (const auto& c : cases) {
        // The server still answers with DEALS_A here, which puts the cache back to a known state.
        // Without this, the array stored by the first row would remain and the next row would find
        // 1048576 bytes instead of DEALS_A's size.
        fetchDeals();
        server.setReply("/1/deals", c.reply);
        fetchDeals();
        // An unannounced body gives no length up front, so its bytes have to be counted as they
        // arrive.
        EXPECT_EQ(readFile(path("deals_cache.json")).size(), c.stored ? c.reply.body.size() : DEALS_A.size()) << c.what;
        EXPECT_EQ(readFile(path("deals_tmp_cache.json")), "<missing>") << c.what;
        // Makes the reset at the top of the next round fetch DEALS_A again.
        server.setReply("/1/deals", Reply{200, DEALS_A});
    }
}

TEST_F(DealsClient, QueriesParseTheCacheOncePerChange) {
    ASSERT_EQ(fetchAndTick(Reply{200, DEALS_A}), 1);
    // Every parse of the cache writes one "DEALS: " line (its size and text) in a verbose run.
    const auto linesDuring = [](auto queries) {
        // Verbose output is a global switch, so it is on only while the queries run and off again
        // before the text is examined.
        engine::setVerbose(true);
        ::testing::internal::CaptureStdout();
        queries();
        const std::string printed = ::testing::internal::GetCapturedStdout();
        engine::setVerbose(false);
        EXPECT_EQ(printed.find("DEALS: 0x"), std::string::npos) << "no raw pointer: " << printed;
        int lines = 0;
        // Each search starts one character past the last hit, so every parse line is counted once.
        for (std::size_t at = printed.find("DEALS: "); at != std::string::npos; at = printed.find("DEALS: ", at + 1))
            ++lines;
        return lines;
    };
    int bonusCurrency = 0;
    // Six queries through two different functions, which must share a single parsed tree.
    const auto askAll = [&] {
        for (int i = 0; i < 3; ++i) {
            deals->currencyMultiplierForCurrency1();
            deals->currencyBonusForCurrency2(bonusCurrency);
        }
    };
    EXPECT_EQ(linesDuring(askAll), 1) << "one parse of the new cache";
    EXPECT_EQ(linesDuring(askAll), 0) << "nothing changed since the last parse";
    server.setReply("/1/deals", Reply{200, DEALS_B});
    fetchDeals();
    // No tick has run since the fetch, so a changed cache must reach the queries without waiting
    // for the notification.
    EXPECT_EQ(linesDuring([&] { EXPECT_EQ(deals->currencyMultiplierForCurrency1(), 3.0); }), 1)
        << "the replaced cache is parsed once, before the next tick";
    EXPECT_EQ(linesDuring(askAll), 0);
}

// 58 seconds are not enough, and the one after them makes 59 and starts the second request. The
// first request is the forced one.
TEST_F(DealsClient, TimerStartsARequestEveryFiftyNineSecondsOfTicking) {
    server.setReply("/1/deals", Reply{200, DEALS_A});
    fetchDeals();
    deals->tick(58);
    // Waiting even though no worker is expected gives a request started too early the time to
    // reach the server and be counted.
    waitForDealsWorker();
    EXPECT_EQ(server.requests().size(), 1u);
    deals->tick(1);
    waitForDealsWorker();
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(DealsClient, NoRequestWithoutBundleIdOrBaseAddress) {
    // A grant is ready on the server, so only the client's own refusal can keep the redeem from
    // going out.
    server.setReply("/1/redeem", Reply{200, R"([{"value":5,"currency":1}])"});
    const struct {
        const char* what;
        std::string base, bundle;
    } cases[] = {{"no bundle id", server.baseAddress(), ""}, {"no base address", "", "com.dunmoor.baccarat"}};
    for (const auto& c : cases) {
        configure(c.base, c.bundle);
        deals->forceCheckForNewDeals();
        EXPECT_FALSE(deals->isCheckingForDeals()) << c.what;
        // Missing settings give no result object at all, unlike a redeem that was tried and
        // failed.
        EXPECT_EQ(deals->redeemCode("ABC"), nullptr) << c.what;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(DealsClient, RedeemReportsTheGrantAndKeepsTheAnswer) {
    const std::string granted = R"([{"value":1000,"currency":1}])";
    server.setReply("/1/redeem", Reply{200, granted});
    const auto result = deals->redeemCode("LUCKY7");
    ASSERT_NE(result, nullptr);
    // The worker fills in the result, so its fields may be read only once it is ready.
    waitForResult(*result);
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->value, 1000);
    EXPECT_EQ(result->currency, 1);
    EXPECT_EQ(result->code, "LUCKY7");
    EXPECT_EQ(readFile(path("deals_redeem_cache.json")), granted);
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/1/redeem?p=android&b=com.dunmoor.baccarat&c=LUCKY7"});
}

// A raw & would start a new parameter and a raw # would end the query, so the code must arrive as
// one value. A space becomes %20, + becomes %2B, and the two UTF-8 bytes C3 A9 are encoded one by
// one as %C3%A9. The empty list in the reply grants nothing; the address is what counts here.
TEST_F(DealsClient, RedeemCodeIsPercentEncodedAsAQueryValue) {
    server.setReply("/1/redeem", Reply{200, "[]"});
    const auto result = deals->redeemCode("a b&c#d=e\xC3\xA9+%");
    ASSERT_NE(result, nullptr);
    waitForResult(*result);
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->value, 0);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0], "/1/redeem?p=android&b=com.dunmoor.baccarat&c=a%20b%26c%23d%3De%C3%A9%2B%25");
}

TEST_F(DealsClient, RedeemWhoseTransferFailsIsRefusedAndKeepsThePreviousAnswer) {
    const std::string previous = R"([{"value":5,"currency":2}])";
    // Planted directly in the client's directory, so a failed redeem that touches the stored
    // answer is noticed.
    folder.write("deals_redeem_cache.json", previous);
    const std::string grant = R"([{"value":1000,"currency":1}])";
    const struct {
        const char* what;
        Reply reply;
    } cases[] = {
        {"not found", Reply{404, grant}},
        {"server error", Reply{500, grant}},
        {"HTML page", Reply{200, "<html>Sign in</html>", Mode::Whole, "text/html"}},
        {"truncated body", Reply{200, grant.substr(0, 10), Mode::Truncated}},
        {"body that never ends", Reply{200, grant, Mode::Endless}},
    };
    // Several failing replies hold the full grant, the endless one included: a body that would
    // parse is still refused when its transfer did not succeed.
    for (const auto& c : cases) {
        server.setReply("/1/redeem", c.reply);
        const auto result = deals->redeemCode("CODE");
        ASSERT_NE(result, nullptr) << c.what;
        waitForResult(*result);
        EXPECT_FALSE(result->success) << c.what;
        EXPECT_EQ(readFile(path("deals_redeem_cache.json")), previous) << c.what;
        EXPECT_EQ(readFile(path("deals_redeem_tmp_cache.json")), "<missing>") << c.what;
    }
}

TEST_F(DealsClient, OneRedeemAtATime) {
    // The endless reply holds the first redeem open, so the checks below cannot come too late and
    // find it finished.
    server.setReply("/1/redeem", Reply{200, "[", Mode::Endless});
    EXPECT_FALSE(deals->isRedeeming());
    const auto first = deals->redeemCode("FIRST");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(deals->isRedeeming());
    EXPECT_EQ(deals->redeemCode("SECOND"), nullptr);
    waitForResult(*first);
    // The busy state must already be over when the result is ready, or the next code would be
    // turned away.
    EXPECT_FALSE(deals->isRedeeming());
    EXPECT_FALSE(first->success);
    server.setReply("/1/redeem", Reply{200, R"([{"value":3,"currency":2}])"});
    const auto next = deals->redeemCode("SECOND");
    ASSERT_NE(next, nullptr);
    waitForResult(*next);
    EXPECT_TRUE(next->success);
    EXPECT_EQ(next->code, "SECOND");
}

// The delayed reply leaves time to change the caller's string and the client's settings while the
// request is under way. The worker must go on with what it was started with: the old code,
// platform, bundle and directory.
TEST_F(DealsClient, RunningRedeemKeepsItsOwnCopyOfTheSettings) {
    server.setReply("/1/redeem", Reply{200, R"([{"value":40,"currency":1}])", Mode::Delayed});
    const TempDir other;
    std::string code = "MINE";
    const auto result = deals->redeemCode(code);
    ASSERT_NE(result, nullptr);
    code = "CHANGED";
    deals->config(other.path(), DEALS_PLATFORM_IOS, "other.bundle");
    waitForResult(*result);
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->code, "MINE");
    EXPECT_EQ(readFile(path("deals_redeem_cache.json")), R"([{"value":40,"currency":1}])");
    EXPECT_FALSE(std::filesystem::exists(other.path() + "deals_redeem_cache.json"));
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/1/redeem?p=android&b=com.dunmoor.baccarat&c=MINE"});
}

// Too long an address gives a result that is ready at once and unsuccessful, not null as with
// missing settings. Cutting it would send a different code from the one entered, so nothing may
// reach the server.
TEST_F(DealsClient, AddressTooLongIsRefusedNotCut) {
    const auto result = deals->redeemCode(std::string(600, 'Z'));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->ready.load(std::memory_order_acquire));
    EXPECT_FALSE(result->success);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
