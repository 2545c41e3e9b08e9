/*
 * Sorts screenshot paths into a single picture, a folder of pictures or a refusal. A .png ending
 * in either case means a file, other picture endings are refused, and names such as "shots" or
 * "v1.2" count as folders even when they do not exist yet.
 */
#include "engine/host/ScreenshotTarget.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ScreenshotTarget;

TEST(ScreenshotTarget, PngFilesFoldersAndFileNamesWhereAFolderIsNeeded) {
    const TempDir folder;
    // A plain file that is really on disk, so it cannot serve as the folder its path would have to
    // be.
    const std::string existing = folder.write("notes.txt", "a file");
    const struct {
        std::string path;
        ScreenshotTarget target;
    } cases[] = {
        {folder.path() + "shot.png", ScreenshotTarget::File},
        {folder.path() + "shot.PNG", ScreenshotTarget::File},
        {folder.path() + "shots", ScreenshotTarget::Folder},
        {folder.path() + "shots/", ScreenshotTarget::Folder},
        {folder.path(), ScreenshotTarget::Folder},
        {folder.path() + "v1.2", ScreenshotTarget::Folder},
        {folder.path() + "shot.jpg", ScreenshotTarget::Refused},
        {folder.path() + "shot.JPEG", ScreenshotTarget::Refused},
        {folder.path() + "shot.bmp", ScreenshotTarget::Refused},
        {existing, ScreenshotTarget::Refused},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(engine::screenshotTarget(c.path, &reason), c.target) << c.path;
        // A reason is given only for a refusal; it must then quote the path as the user wrote it.
        EXPECT_EQ(reason.empty(), c.target != ScreenshotTarget::Refused) << c.path;
        if (!reason.empty()) {
            EXPECT_NE(reason.find(c.path), std::string::npos) << reason;
        }
    }
}

}  // namespace
