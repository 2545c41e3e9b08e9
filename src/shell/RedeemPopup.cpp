/*
 * Redeems one queued code at a time: a popup shows it, asks the deals service after a delay and
 * pays chips or tickets when the code is granted. openNextRedeemCode peeks at the queue and builds
 * the popup, whose delayed action runs startRedeem; update then polls the shared result until
 * redeemFinished settles it. The static m_RedeemCode is both the text shown and the lock against a
 * second popup, and holdsCode marks the instance owning that lock. Grants, refusals and closing
 * all go through releaseCode, which frees the lock and records the outcome.
 */
#include "shell/RedeemPopup.h"

#include "deals/OVDeals.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "framework/GameFonts.h"
#include "platform/GWNumberFormat.h"
#include "platform/LocalizedString.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderBar.h"
#include "shell/RedeemCodes.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVLabel.h"

#include <cstring>

char RedeemPopup::m_RedeemCode[RedeemPopup::CODE_CAPACITY] = {};
std::string RedeemPopup::m_Status = "idle";

namespace {

// Values of the result's currency field that redeemFinished pays out.
constexpr int CURRENCY_CHIPS = 1;
constexpr int CURRENCY_TICKETS = 2;
// A multiple of each label's own height; PLATE_MARGIN is a fraction of the title plate's height.
constexpr float LABEL_SPACING = 1.2f;
constexpr float PLATE_MARGIN = 0.333f;

std::string writableDirectory() { return engine::FileUtils::getInstance().getWritablePath(); }

void showBox(const char* titleKey, const std::string& message) {
    GWMessageBoxButtonInfo okay{LocalizedString(".OKAY"), nullptr, false};
    GWMessageBox::show(LocalizedString(titleKey), message.c_str(), &okay, nullptr);
}

OVLabel* makeLabel(const char* text, float fontSize) {
    OVLabel* label = OVLabel::createWithTTF(text, GameFonts::defaultFont(), GameFonts::scaledFontSize(fontSize),
                                            engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label != nullptr) {
        label->setTextColor(engine::Color4B(0, 0, 0, 255));
        label->setAnchorPoint(engine::Vec2(0.5f, 0));
    }
    return label;
}

std::string amountText(long long amount) {
    char text[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    GWHelperFunctions::makeNumberString(amount, text);
    return text;
}

}  // namespace

RedeemPopup* RedeemPopup::createWithCode(const char* code) {
    return engine::createAutoreleasedWith<RedeemPopup>([code](RedeemPopup& popup) { return popup.initWithCode(code); });
}

RedeemPopup::~RedeemPopup() {
    if (holdsCode) releaseCode(std::string("closed ") + m_RedeemCode);
}

bool RedeemPopup::initWithCode(const char* code) {
    // An empty code is refused because an empty m_RedeemCode means that no popup holds one.
    if (code == nullptr || code[0] == '\0' || !HeaderPopup::init()) return false;
    std::strncpy(m_RedeemCode, code, CODE_CAPACITY - 1);
    // strncpy writes no terminator when the code fills the space it is given.
    m_RedeemCode[CODE_CAPACITY - 1] = '\0';
    // Set before the steps that can still fail, so the destructor of a half-built popup frees the
    // lock.
    holdsCode = true;
    setTitle(LocalizedString(".REDEEM_CODE"));

    engine::Node* content = regionContent(0);
    if (content == nullptr) return false;
    const float plateHeight = nameZone->getContentSize().height;
    const float x = content->getContentSize().width / 2;
    const std::pair<const char*, float> lines[] = {
        {LocalizedString(".REDEEM_CODE_NETWORK"), 30},
        {m_RedeemCode, 40},
        {LocalizedString(".REDEEM_CODE_ENTER"), 32},
    };
    // Stacked upwards; after the loop y is the last label's top plus its spacing.
    float y = PLATE_MARGIN * plateHeight;
    // Bottom line first: with a plate 100 high the first label stands at 33.3, and if it is 40
    // high the next one stands at 33.3 + 48 = 81.3.
    for (const auto& [text, size] : lines) {
        OVLabel* label = makeLabel(text, size);
        if (label == nullptr) return false;
        label->setPosition(x, y);
        content->addChild(label);
        y += LABEL_SPACING * label->getContentSize().height;
    }
    setHeight(y + PLATE_MARGIN * plateHeight);

    // The action keeps its own copy, since releaseCode empties the static buffer while startRedeem
    // is still using the code.
    const std::string owned = m_RedeemCode;
    startAction =
        runAction(engine::Sequence::create({engine::DelayTime::create(START_DELAY),
                                            engine::CallFunc::create([this, owned] { startRedeem(owned.c_str()); })}));
    m_Status = "waiting " + owned;
    return true;
}

void RedeemPopup::startRedeem(const char* code) {
    const std::string directory = writableDirectory();
    if (!GWUserData::sharedUserData()->redeemCodeValidToUse(code)) {
        // Settled here: it would only be refused again.
        RedeemCodes::removeQueuedCode(directory, code);
        // Released before the removal: onExit then finds holdsCode false, and cancel does not
        // overwrite this status with "closed".
        releaseCode(std::string("used ") + code);
        removeWithCleanup();
        showBox(".REDEEM_CODE_DUP_TITLE", LocalizedString(".REDEEM_CODE_DUP_TEXT"));
        return;
    }
    result = OVDeals::sharedDeals()->redeemCode(code);
    if (result == nullptr) {
        // No service to ask: refused like any other refusal, so the box does not come back at every check.
        RedeemCodes::removeQueuedCode(directory, code);
        releaseCode(std::string("refused ") + code);
        removeWithCleanup();
        showBox(".REDEEM_CODE_FAIL_TITLE", LocalizedString(".REDEEM_CODE_FAIL_TEXT"));
        return;
    }
    RedeemCodes::removeQueuedCode(directory, code);
    m_Status = std::string("checking ") + code;
    scheduleUpdate();
}

void RedeemPopup::update(float /*seconds*/) {
    // The acquire load makes the fields written before a release store of the flag visible to
    // redeemFinished.
    if (result == nullptr || !result->ready.load(std::memory_order_acquire)) return;
    unscheduleUpdate();
    redeemFinished();
}

void RedeemPopup::redeemFinished() {
    // The local share keeps the answer alive after the popup, which may not outlive
    // removeWithCleanup.
    const std::shared_ptr<const OVRedeemResult> finished = std::move(result);
    if (!finished->success) {
        releaseCode("refused " + finished->code);
        removeWithCleanup();
        showBox(".REDEEM_CODE_FAIL_TITLE", LocalizedString(".REDEEM_CODE_FAIL_TEXT"));
        return;
    }
    releaseCode("granted " + finished->code);
    removeWithCleanup();
    GWHelperFunctions::trackEvent(EVENT);
    GWUserData* data = GWUserData::sharedUserData();
    const auto amount = static_cast<long long>(finished->value);
    // Only exactly 1 takes the singular; 0 takes the plural.
    const bool one = finished->value == 1;
    std::string unit;
    if (finished->currency == CURRENCY_CHIPS) {
        unit = LocalizedString(one ? ".Chip" : ".Chips");
        data->addChips(amount);
        // Extends the status set by releaseCode, giving for example "granted ABC 500 chips".
        m_Status += " " + std::to_string(amount) + " chips";
    } else if (finished->currency == CURRENCY_TICKETS) {
        unit = LocalizedString(one ? ".Ticket" : ".Tickets");
        data->addTickets(static_cast<int>(finished->value));
        m_Status += " " + std::to_string(amount) + " tickets";
    }
    // Only a granted code is marked; a refused one can be queued and tried again.
    data->markRedeemCodeAsUsed(finished->code);
    // Follows the payment, so the save includes the new balance.
    saveUserData();
    showBox(".REDEEM_CODE_SUCCESS_TITLE",
            fillSuccessText(LocalizedString(".REDEEM_CODE_SUCCESS_TEXT"), amountText(amount), unit));
}

void RedeemPopup::onCloseButtonPressed() {
    // The player saw the code and dismissed it: it leaves the queue (a running request took it already).
    if (holdsCode) RedeemCodes::removeQueuedCode(writableDirectory(), m_RedeemCode);
    // Comes after the queue removal, which still needs the text that cancel clears.
    cancel();
    HeaderPopup::onCloseButtonPressed();
}

// Leaving the screen without the close button does not touch the queue, so a code whose request
// has not started comes up again at a later check.
void RedeemPopup::onExit() {
    cancel();
    HeaderPopup::onExit();
}

// Harmless to repeat: closing, onExit and the destructor may follow one another, and the first
// clears holdsCode.
void RedeemPopup::cancel() {
    if (!holdsCode) return;
    stopAction(startAction);
    unscheduleUpdate();
    // Drops only this popup's share of the result; the request itself is not stopped.
    result.reset();
    releaseCode(std::string("closed ") + m_RedeemCode);
}

void RedeemPopup::releaseCode(const std::string& outcome) {
    holdsCode = false;
    m_RedeemCode[0] = '\0';
    m_Status = outcome;
}

// Puts the amount and then the unit in place of the first two "%s": "You won %s %s!" with "500"
// and "Chips" gives "You won 500 Chips!". Other percent signs, and a third "%s", are copied as
// they stand, so a translated text cannot ask for an argument that is not there.
std::string RedeemPopup::fillSuccessText(const char* format, const std::string& amount, const std::string& unit) {
    const std::string* texts[] = {&amount, &unit};
    std::size_t next = 0;
    std::string filled;
    for (const char* at = format; *at != '\0'; ++at) {
        if (at[0] == '%' && at[1] == 's' && next < 2) {
            filled += *texts[next++];
            ++at;
        } else {
            filled += *at;
        }
    }
    return filled;
}

namespace GWHelperFunctions {

void openNextRedeemCode() {
    HeaderBar* bar = HeaderBar::getCurrentInstance();
    if (bar == nullptr || RedeemPopup::m_RedeemCode[0] != '\0') return;
    // A closed popup's request still owns the redeem cache files: the next code waits.
    if (OVDeals::sharedDeals()->isRedeeming()) return;
    // Only peeked at: the code stays queued until startRedeem settles it or the player closes the
    // popup.
    const std::string code = RedeemCodes::peekNextQueuedCode(writableDirectory());
    if (code.empty()) return;
    RedeemPopup* popup = RedeemPopup::createWithCode(code.c_str());
    if (popup == nullptr) return;
    // Creating the popup filled the buffer; left so after a refusal, it would turn away the next
    // check.
    if (!bar->openPopup(popup)) RedeemPopup::m_RedeemCode[0] = '\0';
}

}  // namespace GWHelperFunctions
