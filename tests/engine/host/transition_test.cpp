/*
 * Replaces scenes on the stage and steps the fade by hand, checking what happens on which frame.
 * Traced scenes write their enter, finish and exit calls to a shared journal, so the order of both
 * scenes' callbacks can be compared as one list. The incoming scene enters at once and counts as
 * the running scene, while the outgoing one keeps running until the fade ends. Only then does the
 * old scene exit and the new one hear that its transition finished. Other tests look at the
 * overlay's opacity, input during the fade and the textures kept afterwards.
 */
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

#include "support/StageFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all traced scenes and kept between tests, so the fixture clears it before each one.
std::vector<std::string> journal;

struct TracedScene : Scene {
    std::string label;
    // The new scene is autoreleased, so a test that asks about it after it has left the stage must
    // hold it in a RefPtr.
    static TracedScene* make(std::string label) {
        TracedScene* s = createAutoreleased<TracedScene>();
        s->label = std::move(label);
        return s;
    }
    void onEnter() override {
        // Logged before the base class runs, as in the other two overrides, so the entry comes
        // ahead of anything the base call sets off.
        journal.push_back("enter " + label);
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal.push_back("finish " + label);
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        journal.push_back("exit " + label);
        Scene::onExit();
    }
};

class Transition : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        journal.clear();
    }
};

TEST_F(Transition, DelayedCallOnTheOutgoingSceneFiresBeforeItExits) {
    TracedScene* first = TracedScene::make("first");
    stage().runWithScene(first);
    frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter first", "finish first"}));

    journal.clear();
    TracedScene* second = TracedScene::make("second");
    // Enters the new scene within this call and makes it the running one. Its finish entry is held
    // back until the fade is over.
    stage().replaceScene(second);
    // The delay is exactly as long as the fade, the tightest case: the action is started on a
    // scene already on its way out and must still fire before that scene exits.
    first->runAction(Sequence::create(
        {DelayTime::create(Stage::TRANSITION_DURATION), CallFunc::create([] { journal.push_back("clear first"); })}));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter second"}));
    EXPECT_EQ(stage().getRunningScene(), second);
    EXPECT_TRUE(stage().isTransitionRunning());

    int steps = 0;
    // The cap of 200 turns a fade that never ends into a failed check instead of a hang.
    while (stage().isTransitionRunning() && steps < 200) {
        stage().step(FRAME);
        ++steps;
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"enter second", "clear first", "exit first", "finish second"}));
    // A first step at elapsed 0, one second of steps, then the frame after.
    EXPECT_GE(steps, 62);
    EXPECT_LE(steps, 63);
}

TEST_F(Transition, FadeGoesThroughBlackAndDrawsOneSideAtATime) {
    NullRenderer renderer;
    stage().setRenderer(&renderer);
    // Holds the scene past its replacement, so that it can still be asked at the end whether it is
    // running.
    RefPtr<Scene> first(runScene());
    first->addChild(ColorLayer::create(Color4B::WHITE));  // one quad; the incoming scene draws nothing
    frames(1);
    stage().replaceScene(Scene::create());
    // With steps of 0.2 s the fade stands at 0, 0.2, 0.4, 0.6, 0.8 and 1. Opacity is twice the
    // elapsed time up to 0.5 and twice the remaining time after it, giving 0.4 at 0.2 and 0.8 at
    // 0.6. At 0 the overlay is not drawn, hence one quad first and none last.
    struct Expect {
        float overlay;
        std::size_t quads;  // the outgoing layer until half-way, plus the overlay while it shows
    } expected[] = {{0.f, 1}, {0.4f, 2}, {0.8f, 2}, {0.8f, 1}, {0.4f, 1}, {0.f, 0}};
    for (const Expect& e : expected) {
        stage().step(0.2f);
        EXPECT_NEAR(stage().getTransitionOverlayOpacity(), e.overlay, 1e-5f);
        EXPECT_EQ(renderer.submissions().size(), e.quads);
        if (e.overlay > 0) {
            // The overlay is submitted last so that it covers the scene. Its alpha is the opacity
            // in bytes: 0.4 gives 102 and 0.8 gives 204.
            EXPECT_EQ(renderer.submissions().back().vertices[0].color.a, std::lround(e.overlay * 255));
        }
    }
    // The loop ended at full elapsed time with the fade still on; it takes this further step to
    // close it.
    stage().step(0.2f);
    EXPECT_FALSE(stage().isTransitionRunning());
    EXPECT_FALSE(first->isRunning());
}

TEST_F(Transition, ReplaceDuringAFadeTakesTheWholePictureOut) {
    RefPtr<TracedScene> a(TracedScene::make("a"));
    RefPtr<TracedScene> b(TracedScene::make("b"));
    RefPtr<TracedScene> c(TracedScene::make("c"));
    stage().runWithScene(a.get());
    frames(1);
    stage().replaceScene(b.get());
    frames(20);
    stage().replaceScene(b.get());  // already on the stage: refused
    // Interrupts the fade from a to b. Both become the outgoing side of a new fade, and c enters
    // at once.
    stage().replaceScene(c.get());
    frames(20);
    EXPECT_TRUE(a->isRunning()) << "the old fade's outgoing side keeps running";
    while (stage().isTransitionRunning())
        stage().step(FRAME);
    // b leaves before a, and there is no "finish b" because its own fade was cut short.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter a", "finish a", "enter b", "enter c", "exit b", "exit a", "finish c"}));
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(stage().getRunningScene(), c.get());
}

TEST_F(Transition, TouchesAndKeysAreIgnoredWhileFading) {
    Scene* first = runScene();
    int heard = 0;
    TouchListener* touch = TouchListener::create();
    touch->onTouchBegan = [&](Touch*) { return ++heard, true; };
    KeyListener* key = KeyListener::create();
    key->onKeyReleased = [&](int) { ++heard; };
    EventDispatcher::getInstance().addListener(touch, first);
    EventDispatcher::getInstance().addListener(key, first);
    frames(1);
    stage().replaceScene(Scene::create());
    stage().touchBegan(0, 5, 5);
    stage().keyReleased(KEY_BACK);
    // Gives any input that was merely held back a chance to arrive, so the check proves it was
    // dropped.
    frames(5);
    EXPECT_EQ(heard, 0);
}

TEST_F(Transition, TexturesOnlyTheLeftSceneDrewAreDroppedWhenTheFadeEnds) {
    TextureCache& cache = TextureCache::getInstance();
    // One texture for each fate: drawn by the old scene, drawn by the new one, and drawn by
    // neither but held by the test.
    for (const char* key : {"left", "shown", "preloaded"})
        cache.addTexture(key, Texture2D::createWithPixels(nullptr, 2, 2));
    Scene* first = runScene();
    first->addChild(Sprite::createWithTexture(cache.getTextureForKey("left")));
    // This reference from outside the cache is what saves the texture when unused ones are
    // dropped.
    RefPtr<Texture2D> preloaded(cache.getTextureForKey("preloaded"));
    frames(1);
    Scene* second = Scene::create();
    second->addChild(Sprite::createWithTexture(cache.getTextureForKey("shown")));
    stage().replaceScene(second);
    // The first step is at elapsed 0, so thirty frames reach 29/60 s, just short of the half-way
    // point where the old scene stops drawing.
    frames(30);
    EXPECT_NE(cache.getTextureForKey("left"), nullptr) << "the outgoing scene still draws";
    while (stage().isTransitionRunning())
        stage().step(FRAME);
    EXPECT_EQ(cache.getTextureForKey("left"), nullptr);
    EXPECT_NE(cache.getTextureForKey("shown"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("preloaded"), preloaded.get());
    // The cache is a singleton, so the test's textures are taken out again for the tests that
    // follow.
    cache.removeAllTextures();
}

}  // namespace
