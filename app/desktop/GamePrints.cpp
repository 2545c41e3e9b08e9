#include "GamePrints.h"

#include "engine/host/ScriptPrints.h"
#include "engine/scene/Node.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "shell/GWUserData.h"
#include "shell/HeaderPopup.h"
#include "widgets/GWMessageBox.h"

#include <string>

namespace desktop {

namespace {

// The popup drawn last among the current scene's nodes, or null.
const HeaderPopup* topmostPopup(const engine::Node& node) {
    const HeaderPopup* found = nullptr;
    for (const engine::Node* child : node.getChildrenInDrawOrder()) {
        if (!child->isVisible()) continue;
        if (const auto* popup = dynamic_cast<const HeaderPopup*>(child)) found = popup;
        if (const HeaderPopup* inner = topmostPopup(*child)) found = inner;
    }
    return found;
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
        const GWScene* scene = GWSceneManager::sharedSceneManager()->currentScene();
        const HeaderPopup* popup = scene != nullptr ? topmostPopup(*scene) : nullptr;
        return std::string(popup != nullptr ? popup->getPopupName() : "none");
    });
    prints.add("messagebox", [] { return std::to_string(GWMessageBox::getCount()); });
}

}  // namespace desktop
