// Sharing a picture of the screen: captures it into "Screenshot.png" in the writable directory, hands
// it with the share text to the Twitter client, and pays SHARE_CHIP_AMOUNT for the first posted share
// of each calendar day. Posting itself is the platform's; a tweet that is not posted pays nothing.
#pragma once

#include <string>

class ShareHelper {
public:
    static constexpr long long SHARE_CHIP_AMOUNT = 400;
    static constexpr const char* SCREENSHOT_FILE_NAME = "Screenshot.png";

    // The table's share button.
    static void share();
    // Tweets the captured file; a failed capture ends the share silently.
    static void screenCaptured(bool succeeded, const std::string& outputFile);
    // 0 means posted: the reward when the player has not shared today, else only the report.
    static void tweetTweeted(int result);

    // The share link (a build setting) followed by the hashtags.
    static std::string shareText();
};
