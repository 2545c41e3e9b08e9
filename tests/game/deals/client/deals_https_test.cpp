/*
 * Repeats deals and redeem requests over HTTPS, against a Python server started as a child process
 * with a freshly made self-signed certificate. The child chooses its port and prints it, so the
 * base address is known only after each start. The tests cover a certificate the client does not
 * know, the same one named in DEALS_CA_FILE, and redirects.
 */
#include "DealsClientFixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/LoopbackHttpServer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

// One list serves both endpoints: the deals cache stores it as it is, and a redeem reads it as 250
// of currency 2.
const std::string ANSWER = R"([{"value":250,"currency":2}])";

// An HTTPS peer with a certificate for 127.0.0.1 made by openssl for this test only.
class DealsOverHttps : public DealsClientFixture {
protected:
    void SetUp() override {
        DealsClientFixture::SetUp();
        certificate = path("cert.pem");
        key = path("key.pem");
        // The address is listed as a subject alternative name of type IP, because the client
        // connects by number and not by host name.
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                                 " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                 key + "' -out '" + certificate + "' 2>/dev/null";
        ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a certificate";
        startServer("");
    }

    void TearDown() override {
        stopServer();
        DealsClientFixture::TearDown();
    }

    void stopServer() {
        // The check matters beyond tidiness: kill() with process id 0 would signal the test's
        // whole process group.
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
            server = 0;
        }
    }

    // `redirect`: where requests for the service go instead (see https_server.py); empty for none.
    void startServer(const std::string& redirect) {
        stopServer();
        startProcess(redirect);
        ASSERT_GT(port, 0) << "the HTTPS server did not start";
        // Every start may bring another port, so callers must run configure(base) again after
        // this.
        base = "https://127.0.0.1:" + std::to_string(port);
    }

    void startProcess(const std::string& redirect) {
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, through which the port number
        // comes back.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // The argument array needs writable char pointers, hence these local copies, which live
        // until the spawn call has returned.
        std::string python = "python3";
        std::string script = DEALS_HTTPS_SERVER;
        std::string body = ANSWER;
        std::string cert = certificate;
        std::string keyPath = key;
        std::string target = redirect;
        // Without a redirect the list simply ends one entry earlier, at the first null.
        char* argv[] = {python.data(),  script.data(), cert.data(),
                        keyPath.data(), body.data(),   redirect.empty() ? nullptr : target.data(),
                        nullptr};
        ASSERT_EQ(::posix_spawnp(&server, "python3", &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The parent's write end is closed by now, so a child that dies without printing ends the
        // read instead of blocking it. Otherwise the read waits until the port is printed.
        std::FILE* reader = ::fdopen(out[0], "r");
        if (std::fscanf(reader, "%d", &port) != 1) {
            port = 0;
        }
        std::fclose(reader);
    }

    pid_t server = 0;
    int port = 0;
    std::string certificate;
    std::string key;
    std::string base;
};

TEST_F(DealsOverHttps, UnknownCertificateIsRefused) {
    configure(base);
    fetchDeals();
    EXPECT_EQ(readFile(path("deals_cache.json")), "<missing>");
    const auto result = deals->redeemCode("SECURE");
    ASSERT_NE(result, nullptr);
    waitForResult(*result);
    EXPECT_FALSE(result->success);
}

TEST_F(DealsOverHttps, TestAuthorityFromTheSettingIsTrusted) {
    ::setenv("DEALS_CA_FILE", certificate.c_str(), 1);
    // The certificate file is named in the environment before the client is configured and sends
    // anything.
    configure(base);
    fetchDeals();
    EXPECT_EQ(readFile(path("deals_cache.json")), ANSWER);
    const auto result = deals->redeemCode("SECURE");
    ASSERT_NE(result, nullptr);
    waitForResult(*result);
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->value, 250);
    EXPECT_EQ(result->currency, 2);
}

}  // namespace

namespace {

TEST_F(DealsOverHttps, RedirectsFromHttpsFollowOnlyToHttps) {
    LoopbackHttpServer plain;
    plain.setReply("/1/deals", LoopbackHttpServer::Reply{200, R"([])"});
    // A well-formed grant, so following the redirect to plain HTTP would show up as a successful
    // redeem.
    plain.setReply("/1/redeem", LoopbackHttpServer::Reply{200, R"([{"value":2500,"currency":1}])"});
    ::setenv("DEALS_CA_FILE", certificate.c_str(), 1);
    const struct {
        const char* what;
        std::string redirect;
        bool followed;
    } cases[] = {
        {"to plain http", plain.baseAddress() + "/1/redeem?c=SECURE", false},
        {"to https", "SELF", true},
    };
    for (const auto& c : cases) {
        startServer(c.redirect);
        configure(base);
        // Removes what an earlier round may have stored, so a file found afterwards was written by
        // this one.
        std::filesystem::remove(path("deals_cache.json"));
        fetchDeals();
        EXPECT_EQ(readFile(path("deals_cache.json")), c.followed ? ANSWER : "<missing>") << c.what;
        const auto result = deals->redeemCode("SECURE");
        ASSERT_NE(result, nullptr);
        waitForResult(*result);
        EXPECT_EQ(result->success, c.followed) << c.what;
    }
    EXPECT_TRUE(plain.requests().empty()) << "nothing was asked in the clear";
}

}  // namespace
