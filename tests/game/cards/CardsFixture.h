// A running scene with the card pictures on the search path and a "Cards"
// module registered, at Normal deal speed unless a test changes it.
#pragma once

#include "support/StageFixture.h"

#include "cards/ModuleCards.h"
#include "engine/files/FileUtils.h"
#include "framework/GWModuleFramework.h"

class CardsFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({"CardResources/Medium"});
        scene = runScene();
        setDealSpeed(CARD_DEAL_SPEED_NORMAL);
    }

    static ModuleCards& cardsModule() {
        GWModuleFramework* framework = GWModuleFramework::sharedFramework();
        if (!framework->hasModule(ModuleCards::MODULE_NAME)) framework->addModule(ModuleCards::create());
        return *static_cast<ModuleCards*>(framework->getModule(ModuleCards::MODULE_NAME));
    }
    static void setDealSpeed(int index) { ASSERT_TRUE(cardsModule().setDealSpeed(index)); }

    engine::Scene* scene = nullptr;
};
