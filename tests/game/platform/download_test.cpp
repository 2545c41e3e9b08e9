/*
 * Downloads from a small web server on this machine and checks what is left on disk. A complete
 * transfer replaces the target file; a failed one leaves the old content and no temporary file.
 * The fixture writes the old file first, so each test can tell replaced from untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/GWDownload.h"
#include "support/LoopbackHttpServer.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace {

using Reply = LoopbackHttpServer::Reply;
using Mode = LoopbackHttpServer::Mode;

class Download : public ::testing::Test {
protected:
    void SetUp() override { folder.write("file.dat", "old"); }

    std::string temporaryPath() const { return folder.path() + "file.tmp"; }
    std::string finalPath() const { return folder.path() + "file.dat"; }
    std::string finalContent() const { return readFile(finalPath()); }
    bool download(const std::string& path) {
        // The joined strings are temporaries that live until the call returns, long enough for the
        // pointers passed here.
        return GWHelperFunctions::downloadFile((server.baseAddress() + path).c_str(), temporaryPath().c_str(),
                                               finalPath().c_str());
    }

    LoopbackHttpServer server;
    TempDir folder;
};

TEST_F(Download, ACompleteTransferReplacesTheFile) {
    server.setReply("/data", Reply{200, "new content", Mode::Whole, "text/plain"});
    EXPECT_TRUE(download("/data"));
    EXPECT_EQ(finalContent(), "new content");
    EXPECT_FALSE(std::filesystem::exists(temporaryPath()));
    // One request is enough: no probing beforehand and no second try.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Download, AFailedTransferLeavesTheOldFile) {
    // The two replies fail differently: the first has a good status but breaks off, the second
    // arrives whole but with an error status.
    server.setReply("/cut", Reply{200, "partial", Mode::Truncated, "text/plain"});
    server.setReply("/error", Reply{500, "server error page", Mode::Whole, "text/plain"});
    for (const char* path : {"/cut", "/error", "/not-served"}) {
        EXPECT_FALSE(download(path)) << path;
        EXPECT_EQ(finalContent(), "old") << path;
        EXPECT_FALSE(std::filesystem::exists(temporaryPath())) << path;
    }
}

TEST_F(Download, BadArgumentsAndUnwritableFoldersFail) {
    EXPECT_FALSE(GWHelperFunctions::downloadFile(nullptr, temporaryPath().c_str(), finalPath().c_str()));
    // The folder does not exist and is not created, so the temporary file cannot be opened.
    const std::string nowhere = folder.path() + "missing/file.tmp";
    server.setReply("/data", Reply{200, "x", Mode::Whole, "text/plain"});
    EXPECT_FALSE(GWHelperFunctions::downloadFile((server.baseAddress() + "/data").c_str(), nowhere.c_str(),
                                                 finalPath().c_str()));
    EXPECT_EQ(finalContent(), "old");
}

}  // namespace
