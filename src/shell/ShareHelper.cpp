/*
 * Runs a share as a chain of callbacks: share starts the capture, screenCaptured passes the
 * picture and text to the Twitter client, and tweetTweeted handles the result. A failed step ends
 * the chain without touching the record.
 */
#include "shell/ShareHelper.h"

#include "engine/render/ScreenCapture.h"
#include "platform/Twitter.h"
#include "shell/GWDateChecks.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderBar.h"

#ifndef PLATFORM_SHARE_LINK
#define PLATFORM_SHARE_LINK ""
#endif

void ShareHelper::share() { engine::captureScreen(SCREENSHOT_FILE_NAME, &ShareHelper::screenCaptured); }

void ShareHelper::screenCaptured(bool succeeded, const std::string& outputFile) {
    if (!succeeded) {
        return;
    }
    wendle::twitter::Twitter::tweet(shareText(), outputFile, &ShareHelper::tweetTweeted);
}

void ShareHelper::tweetTweeted(int result) {
    if (result != 0) {
        return;
    }
    // Must be asked before lastShared is set to today below, or the first share of the day could
    // look like a repeat.
    if (GWHelperFunctions::userSharedToday()) {
        GWHelperFunctions::trackEvent("Misc: Shared for free");
        return;
    }
    GWUserData* data = GWUserData::sharedUserData();
    const CalendarDate today;
    data->lastShared.setDate(today.year(), today.month(), today.day());
    data->addChips(SHARE_CHIP_AMOUNT);
    // The win display is optional: with no header bar current, the chips are still credited and
    // saved.
    if (HeaderBar* bar = HeaderBar::getCurrentInstance()) {
        bar->displayWin(SHARE_CHIP_AMOUNT, HeaderBar::WIN_AMOUNT_DISPLAY_TIME);
    }
    GWHelperFunctions::trackEvent("Misc: Shared for chips");
    // Comes last so that the save covers both the new date and the chips.
    saveUserData();
}

std::string ShareHelper::shareText() { return std::string(PLATFORM_SHARE_LINK) + " #DunmoorCasino #Baccarat "; }
