/*
 * Adds named callbacks to the shared ScriptPrints so a script can ask about the game's state. Each
 * callback looks its value up when it is called, not at registration, so an answer reflects the
 * moment of the print and no scene or popup pointer is kept in between. The popup and rules
 * answers share one recursive search of the current scene.
 */
#include "GamePrints.h"

#include "baccarat/RulesPopup.h"
#include "deals/OVDeals.h"
#include "engine/files/FileUtils.h"
#include "engine/host/ScriptPrints.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "shell/GWUserData.h"
#include "shell/HeaderPopup.h"
#include "shell/RedeemCodes.h"
#include "shell/RedeemPopup.h"
#include "widgets/GWMessageBox.h"

#include <cstdio>
#include <string>

namespace desktop {

namespace {

// The popup drawn last among the current scene's nodes, or null.
const HeaderPopup* topmostPopup(const engine::Node& node) {
    // Depth-first walk where a later hit overwrites an earlier one, and a popup nested in another
    // beats its holder. With children A (a popup) and then B (a plain node holding popup C), the
    // result is C. The starting node itself is not tested.
    const HeaderPopup* found = nullptr;
    for (const engine::Node* child : node.getChildrenInDrawOrder()) {
        // Skips the whole subtree, so a popup under a hidden parent is not found even when its own
        // visible flag is set.
        if (!child->isVisible()) continue;
        if (const auto* popup = dynamic_cast<const HeaderPopup*>(child)) found = popup;
        if (const HeaderPopup* inner = topmostPopup(*child)) found = inner;
    }
    return found;
}

const HeaderPopup* currentPopup() {
    const GWScene* scene = GWSceneManager::sharedSceneManager()->currentScene();
    return scene != nullptr ? topmostPopup(*scene) : nullptr;
}

// Where the open rules' column is: coarse, so a story does not hang on the exact text lengths.
std::string rulesScroll() {
    // The cast gives null both when no popup is open and when the topmost one is of another kind,
    // so rules covered by another header popup also answer none.
    const auto* rules = dynamic_cast<const RulesPopup*>(currentPopup());
    if (rules == nullptr) return "none";
    const float fraction = rules->getScrollView()->getScrolledFraction();
    if (fraction <= 0.001f) return "top";
    if (fraction >= 0.999f) return "bottom";
    return "between";
}

}  // namespace

void registerGamePrints() {
    engine::ScriptPrints& prints = engine::ScriptPrints::shared();
    prints.add("scene", [] {
        const GWScene* scene = GWSceneManager::sharedSceneManager()->currentScene();
        return std::string(scene != nullptr ? scene->getSceneName() : "none");
    });
    prints.add("chips", [] { return std::to_string(GWUserData::sharedUserData()->chips); });
    prints.add("tickets", [] { return std::to_string(GWUserData::sharedUserData()->tickets); });
    prints.add("popup", [] {
        const HeaderPopup* popup = currentPopup();
        return std::string(popup != nullptr ? popup->getPopupName() : "none");
    });
    prints.add("rules", rulesScroll);
    prints.add("messagebox", [] { return std::to_string(GWMessageBox::getCount()); });
    prints.add("queue", [] {
        // Codes are joined by single spaces, with none in front of the first: A1 and B2 give "A1
        // B2".
        std::string codes;
        for (const std::string& code : RedeemCodes::queuedCodes(engine::FileUtils::getInstance().getWritablePath()))
            codes += (codes.empty() ? "" : " ") + code;
        return codes.empty() ? std::string("empty") : codes;
    });
    prints.add("redeem", [] { return RedeemPopup::getStatus(); });
    prints.add("deals", [] {
        OVDeals* deals = OVDeals::sharedDeals();
        int chipsBonusCurrency = 0;
        int ticketsBonusCurrency = 0;
        // Both bonus calls are made before the snprintf because they fill in the currency ints it
        // prints, and C++ does not fix the order in which arguments are evaluated.
        const double chipsBonus = deals->currencyBonusForCurrency1(chipsBonusCurrency);
        const double ticketsBonus = deals->currencyBonusForCurrency2(ticketsBonusCurrency);
        char text[160];
        std::snprintf(text, sizeof text, "chips x%g bonus %g/%d tickets x%g bonus %g/%d",
                      deals->currencyMultiplierForCurrency1(), chipsBonus, chipsBonusCurrency,
                      deals->currencyMultiplierForCurrency2(), ticketsBonus, ticketsBonusCurrency);
        return std::string(text);
    });
}

}  // namespace desktop
