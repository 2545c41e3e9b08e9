// The redeem-code popup: shows the code and that the server is being contacted, waits three seconds,
// refuses a code already used on this device, asks the deals service, then closes and reports the
// outcome in a message box (chips or tickets credited, or a refusal). One code at a time: the queue
// check opens no popup while one is busy or a request is still in flight. It takes the code off the
// queue once the code is settled locally, refused, closed by the player or its request has started; a
// popup that goes without any of these (the screen left, the program ended) leaves the code queued.
#pragma once

#include "deals/DealsWorkers.h"
#include "engine/actions/ActionHandle.h"
#include "shell/HeaderPopup.h"

#include <cstddef>
#include <memory>
#include <string>

class RedeemPopup : public HeaderPopup {
public:
    static constexpr float START_DELAY = 3.0f;
    static constexpr std::size_t CODE_CAPACITY = 512;
    static constexpr const char* EVENT = "Redeem Code";

    // The code being handled; empty (first byte 0) when no popup is busy with a code.
    static char m_RedeemCode[CODE_CAPACITY];

    // Null when the frame cannot be built or the code is empty.
    static RedeemPopup* createWithCode(const char* code);
    ~RedeemPopup() override;

    bool initWithCode(const char* code);
    // Runs START_DELAY seconds after initialisation.
    void startRedeem(const char* code);
    // Per frame while a request runs: hands a ready result to redeemFinished.
    void update(float seconds) override;
    void redeemFinished();
    // Cancels a request not yet started; a running one's result is dropped with the popup's reference.
    void onCloseButtonPressed() override;
    // Leaving the screen any other way frees the code too, so the next check can open it again.
    void onExit() override;

    // The result slot of the running request; null before it starts and after the popup is closed.
    std::shared_ptr<const OVRedeemResult> result;
    engine::ActionHandle startAction;

    // "idle", "waiting CODE" (the three seconds), "checking CODE", or the last outcome: "granted CODE
    // AMOUNT chips|tickets", "refused CODE", "used CODE", "closed CODE".
    static const std::string& getStatus() { return m_Status; }

    // The success text: the first two "%s" of the format become the amount and the unit; every other
    // "%" stays as it is (the format comes from the localisation file).
    static std::string fillSuccessText(const char* format, const std::string& amount, const std::string& unit);

private:
    // Stops the wait or drops the running request's result, once, and frees the code.
    void cancel();
    void releaseCode(const std::string& outcome);

    bool holdsCode = false;  // this popup owns m_RedeemCode

    static std::string m_Status;
};

namespace GWHelperFunctions {

// Opens the popup for the next queued code when a header bar is current and no code is busy or in
// flight. Installed as the redeem-code queue check.
void openNextRedeemCode();

}  // namespace GWHelperFunctions
