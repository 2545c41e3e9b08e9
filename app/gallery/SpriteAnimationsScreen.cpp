// Frame animations read from the sample collection files: a spinning coin
// cut from one packed sheet, a sparkle from single picture files, and a
// half-turn that plays once and starts again every second.
#include "Screens.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/text/Label.h"
#include "toolkit/SpriteAnimationCollection.h"
#include "toolkit/SpriteSheetCollection.h"

#include <memory>

namespace gallery {

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Keeps an animation (and so its sprite's frames) alive with the screen and
// ticks it every frame.
class AnimationHolder : public engine::Node {
public:
    static AnimationHolder* create(SpriteAnimation* animation) {
        return engine::createAutoreleased<AnimationHolder>(animation);
    }
    using engine::Node::init;
    bool init(SpriteAnimation* owned) {
        animation_.reset(owned);
        if (!Node::init() || !animation_ || !animation_->getSprite()) return false;
        addChild(animation_->getSprite());
        scheduleUpdate();
        return true;
    }
    void update(float dt) override { animation_->update(dt); }
    SpriteAnimation& animation() { return *animation_; }

private:
    std::unique_ptr<SpriteAnimation> animation_;
};

struct Collections {
    std::unique_ptr<SpriteSheetCollection> sheets;
    std::unique_ptr<SpriteAnimationCollection> animations;
};

// Read once per run: the sheets stay in the frame cache.
const Collections& sampleCollections() {
    static Collections collections = [] {
        engine::FileUtils::getInstance().setSearchPaths({"ToolkitSamples/"});
        Collections read{SpriteSheetCollection::readFrom("SpriteSheets.def", true),
                         SpriteAnimationCollection::readFrom("Animations.def")};
        engine::FileUtils::getInstance().setSearchPaths({});
        return read;
    }();
    return collections;
}

void addCaption(engine::Node& scene, const char* text, float x, float y) {
    engine::Label* label = engine::Label::create(text, kFont, 20);
    if (!label) return;
    label->setPosition(x, y);
    scene.addChild(label);
}

AnimationHolder* addAnimation(engine::Node& scene, const char* name, float x, float y, float scale) {
    const auto& animations = sampleCollections().animations;
    if (!animations) return nullptr;
    AnimationHolder* holder = AnimationHolder::create(animations->getNewInstanceOfAnimation(name));
    if (!holder) return nullptr;
    holder->setPosition(x, y);
    holder->setScale(scale);
    scene.addChild(holder);
    holder->animation().play();
    return holder;
}

}  // namespace

engine::Scene* buildSpriteAnimationsScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(24, 60, 44, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    const float row = win.height * 0.55f;
    addAnimation(*scene, "Coin Spin", win.width * 0.2f, row, 2.5f);
    addAnimation(*scene, "Sparkle", win.width * 0.5f, row, 2.5f);
    AnimationHolder* flip = addAnimation(*scene, "Coin Flip", win.width * 0.8f, row, 2.5f);
    if (flip) {
        // A Single run ends on its last frame and hides; start it again each second.
        flip->animation().setAutomaticVisibilityEnabled(false);
        flip->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::DelayTime::create(1.0f), engine::CallFunc::create([flip] { flip->animation().play(); })})));
    }
    const float captions = win.height * 0.3f;
    addCaption(*scene, "Coin Spin: loop, packed sheet", win.width * 0.2f, captions);
    addCaption(*scene, "Sparkle: loop, single files", win.width * 0.5f, captions);
    addCaption(*scene, "Coin Flip: single, explicit frames", win.width * 0.8f, captions);
    return scene;
}

}  // namespace gallery
