/*
 * Touches are sent through the stage to a real button, and the tests judge it by what they leave
 * behind: the picture shown, the press and release counts, the touches that reach a listener on
 * the scene, and the sounds a silent backend recorded. The fixture installs that backend and a
 * temporary asset folder before it starts the scene, and undoes both afterwards because they live
 * in process-wide singletons. The large table test builds a fresh holder and button for each case,
 * while the shorter tests cover tint, hit box geometry, replaced callbacks and removal from the
 * scene.
 */
#include "audio/AudioManager.h"
#include "engine/audio/SilentAudio.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Texture2D.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"
#include "support/Touches.h"
#include "widgets/GWButton.h"
#include "widgets/GWClippingRegion.h"
#include "widgets/GWScrollingRegion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The picture is opaque white, four bytes per pixel all at 255. Only its size matters here, since
// the colour tests read the sprite's tint and not its pixels.
engine::Texture2D* picture(int width, int height) {
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 255);
    return engine::Texture2D::createWithPixels(pixels.data(), width, height);
}

// A 100 x 50 button centred at (200, 200) in a holder node on the scene, a listener behind it, the
// button sounds in an asset folder and a silent audio backend that records what plays.
class ButtonTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        auto backend = std::make_unique<engine::SilentAudio>();
        // The raw pointer is taken before the move, which empties the unique_ptr. From then on the
        // engine owns the backend, so this pointer must not be used once TearDown has replaced it.
        silent = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        // The files hold just four letters, as the tests compare the names of played files and not
        // their audio. They go into sfx, the folder that is made the search path below.
        for (const char* name :
             {"Press_button.wav", "Release_button.wav", "Press_button_alt.wav", "Release_button_alt.wav"})
            assets.write(std::string("sfx/") + name, "RIFF");
        engine::FileUtils::getInstance().setAssetRoot(assets.path());
        engine::FileUtils::getInstance().setSearchPaths({"sfx"});

        scene = runScene();
        // The button sits deeper in the scene than this listener, so a touch is counted here only
        // when the button lets it pass.
        behind.listenOn(scene);
    }
    void TearDown() override {
        // The flag is static and the last table case leaves it on, so without this line later
        // tests would hear the alternative sounds.
        GWButton::m_AltSounds = false;
        StageFixture::TearDown();
        engine::AudioEngine::setBackend(nullptr);
        engine::FileUtils::getInstance().reset();
    }

    // The button covers x 150 to 250 and y 175 to 225, which the touch points in the tests rely
    // on. It has no parent yet: the caller adds it to a node when touches should reach it.
    GWButton* makeButton(bool withPressedPicture) {
        GWButton* button = GWButton::create(engine::CallFunc::create([this] { ++presses; }),
                                            engine::CallFunc::create([this] { ++releases; }), picture(100, 50),
                                            withPressedPicture ? picture(100, 50) : nullptr);
        button->setPosition(200, 200);
        return button;
    }

    // Names of the sounds played so far, without folders.
    std::vector<std::string> sounds() const {
        // The backend's list covers the whole test, so a caller interested in one stretch has to
        // remember the length beforehand and slice.
        std::vector<std::string> names;
        for (const auto& effect : silent->effects())
            names.push_back(std::filesystem::path(effect.file).filename().string());
        return names;
    }

    void send(engine::TouchPhase phase, Vec2 at) {
        // Points in the tests count y upwards from the bottom, while the stage takes y downwards
        // from the top of the frame. With a frame 640 high, y 200 is passed on as 440.
        const float y = stage().getFrameSize().height - at.y;
        switch (phase) {
            case engine::TouchPhase::Began:
                // The same touch id, 0, is used for every phase, so successive calls describe one
                // finger.
                stage().touchBegan(0, at.x, y);
                break;
            case engine::TouchPhase::Moved:
                stage().touchMoved(0, at.x, y);
                break;
            case engine::TouchPhase::Ended:
                stage().touchEnded(0, at.x, y);
                break;
            case engine::TouchPhase::Cancelled:
                stage().touchCancelled(0, at.x, y);
                break;
        }
        // A frame runs after each event, so the caller sees the button as it stands once the stage
        // has moved on.
        frames(1);
    }

    AudioManager audio;
    engine::SilentAudio* silent = nullptr;
    TempDir assets;
    engine::Scene* scene = nullptr;
    TouchCounter behind;
    int presses = 0;
    int releases = 0;
};

// Which picture shows: 'P' the pressed one, 'N' the normal one.
char shownLook(const GWButton& button) {
    const GWButtonView* view = button.getButtonView();
    // Without a pressed sprite the first test fails and the answer is 'N', so a button lacking
    // that picture reports 'N' even while it is held.
    return view->getPressedSprite() && view->getPressedSprite()->isVisible() ? 'P' : 'N';
}

// Each value names the one way in which a case departs from a plain enabled button lying directly
// in an ordinary node. The loop below turns it into calls.
enum class Setting {
    Plain,
    Disabled,
    Inactive,
    HiddenHolder,
    NoPressedPicture,
    NotSwallowing,
    ClippedHolder,
    ScrolledAway,
    AltSounds
};

// Each row is one finger's whole journey, and the five expectations after it are checked together,
// so a row also shows what must not happen, such as a release sound without a release callback.
TEST_F(ButtonTest, TouchesPressReleaseAndPassThroughAsTheButtonsStateSays) {
    using P = engine::TouchPhase;
    const std::string press = "Press_button.wav", release = "Release_button.wav";
    const struct {
        const char* what;
        Setting setting;
        std::vector<std::pair<P, Vec2>> touch;
        // The points are chosen around the right edge at x 250. The edge itself still counts as a
        // hit and 251 does not; once held, 253 keeps the pressed picture but 400 drops it.
        std::string looks;  // after each touch event
        // Sliding back on shows the pressed picture again without a second press callback, and a
        // release counts only when the finger lifts inside the hit box, so 253 gives none. The
        // last number counts touches and not events: Began and Ended together make 1.
        int presses, releases, behind;
        // Leaving the button plays the release sound and coming back plays the press sound, so a
        // slide off and back gives four entries although each callback ran once.
        std::vector<std::string> sounds;
    } cases[] = {
        {"tap", Setting::Plain, {{P::Began, {200, 200}}, {P::Ended, {200, 200}}}, "PN", 1, 1, 0, {press, release}},
        {"tap on the hit box edge",
         Setting::Plain,
         {{P::Began, {250, 225}}, {P::Ended, {250, 225}}},
         "PN",
         1,
         1,
         0,
         {press, release}},
        {"began beside it", Setting::Plain, {{P::Began, {251, 200}}, {P::Ended, {251, 200}}}, "NN", 0, 0, 1, {}},
        {"ends outside",
         Setting::Plain,
         {{P::Began, {200, 200}}, {P::Ended, {400, 400}}},
         "PN",
         1,
         0,
         0,
         {press, release}},
        {"slides off slightly and ends outside",
         Setting::Plain,
         {{P::Began, {248, 200}}, {P::Moved, {253, 200}}, {P::Ended, {253, 200}}},
         "PPN",
         1,
         0,
         0,
         {press, release}},
        {"slides off and back",
         Setting::Plain,
         {{P::Began, {200, 200}}, {P::Moved, {400, 200}}, {P::Moved, {210, 200}}, {P::Ended, {210, 200}}},
         "PNPN",
         1,
         1,
         0,
         {press, release, press, release}},
        {"slides off slightly and back",
         Setting::Plain,
         {{P::Began, {248, 200}}, {P::Moved, {253, 200}}, {P::Moved, {249, 200}}, {P::Ended, {249, 200}}},
         "PPPN",
         1,
         1,
         0,
         {press, release}},
        {"cancelled",
         Setting::Plain,
         {{P::Began, {200, 200}}, {P::Cancelled, {200, 200}}},
         "PN",
         1,
         0,
         0,
         {press, release}},
        {"disabled", Setting::Disabled, {{P::Began, {200, 200}}, {P::Ended, {200, 200}}}, "NN", 0, 0, 1, {}},
        {"inactive", Setting::Inactive, {{P::Began, {200, 200}}, {P::Ended, {200, 200}}}, "NN", 0, 0, 1, {}},
        {"hidden holder", Setting::HiddenHolder, {{P::Began, {200, 200}}, {P::Ended, {200, 200}}}, "NN", 0, 0, 1, {}},
        {"no pressed picture",
         Setting::NoPressedPicture,
         {{P::Began, {200, 200}}, {P::Ended, {200, 200}}},
         "NN",
         1,
         1,
         0,
         {press, release}},
        {"not swallowing",
         Setting::NotSwallowing,
         {{P::Began, {200, 200}}, {P::Ended, {200, 200}}},
         "PN",
         1,
         1,
         1,
         {press, release}},
        {"inside a clipping region, visible part",
         Setting::ClippedHolder,
         {{P::Began, {170, 200}}, {P::Ended, {170, 200}}},
         "PN",
         1,
         1,
         0,
         {press, release}},
        {"inside a clipping region, clipped part",
         Setting::ClippedHolder,
         {{P::Began, {240, 200}}, {P::Ended, {240, 200}}},
         "NN",
         0,
         0,
         1,
         {}},
        {"scrolled out of a scrolling region",
         Setting::ScrolledAway,
         {{P::Began, {200, 200}}, {P::Ended, {200, 200}}},
         "NN",
         0,
         0,
         1,
         {}},
        {"alternative sounds",
         Setting::AltSounds,
         {{P::Began, {200, 200}}, {P::Ended, {200, 200}}},
         "PN",
         1,
         1,
         0,
         {"Press_button_alt.wav", "Release_button_alt.wav"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        presses = releases = behind.count = 0;
        // Recorded sounds are not cleared between cases, so the start of this case's share is
        // noted here.
        const std::size_t soundsBefore = silent->effects().size();
        // The flag is assigned for every case, false included, so one case cannot affect the next.
        GWButton::m_AltSounds = c.setting == Setting::AltSounds;

        engine::Node* holder = engine::Node::create();
        // The region ends at x 220 and cuts through the button. A touch at 170 lands on the
        // visible part, while 240 is inside the hit box but clipped away.
        if (c.setting == Setting::ClippedHolder) holder = GWClippingRegion::create(Vec2(0, 0), engine::Size(220, 640));
        // This region ends at y 100 and the button starts at 175, so the button lies wholly
        // outside the visible window.
        if (c.setting == Setting::ScrolledAway) holder = GWScrollingRegion::create(Vec2(0, 0), engine::Size(960, 100));
        scene->addChild(holder);
        GWButton* button = makeButton(c.setting != Setting::NoPressedPicture);
        holder->addChild(button);
        if (c.setting == Setting::Disabled) button->setEnabled(false);
        if (c.setting == Setting::Inactive) button->setActive(false);
        // Only the parent is hidden and the button's own flag stays set, so the button has to take
        // its ancestors into account.
        if (c.setting == Setting::HiddenHolder) holder->setVisible(false);
        if (c.setting == Setting::NotSwallowing) button->setSwallowsTouches(false);

        std::string looks;
        for (const auto& [phase, at] : c.touch) {
            send(phase, at);
            // One letter is added per event, which makes the string as long as the touch list:
            // Began, Moved, Ended gives three.
            looks += shownLook(*button);
        }
        EXPECT_EQ(looks, c.looks);
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(releases, c.releases);
        EXPECT_EQ(behind.count, c.behind);
        const auto played = sounds();
        EXPECT_EQ(std::vector<std::string>(played.begin() + static_cast<long>(soundsBefore), played.end()), c.sounds);
        // The holder has to go before the next case, or its button would stay at the same spot and
        // compete for the following touches.
        scene->removeChild(holder);
    }
}

// Neither button joins the scene and no frame runs, so the tint has to change within setEnabled
// itself. Both pictures of the dimmed button turn grey.
TEST_F(ButtonTest, DisabledButtonsAreGreyUnlessDimmingIsOffAndEnablingRestoresWhite) {
    GWButton* dimmed = makeButton(true);
    GWButton* white = makeButton(true);
    white->setDimWhenDisabled(false);
    const engine::Color3B grey(100, 100, 100);
    dimmed->setEnabled(false);
    white->setEnabled(false);
    EXPECT_FALSE(dimmed->getEnabled());
    EXPECT_EQ(dimmed->getButtonView()->getNormalSprite()->getColor(), grey);
    EXPECT_EQ(dimmed->getButtonView()->getPressedSprite()->getColor(), grey);
    EXPECT_EQ(white->getButtonView()->getNormalSprite()->getColor(), engine::Color3B::WHITE);
    dimmed->setEnabled(true);
    EXPECT_EQ(dimmed->getButtonView()->getNormalSprite()->getColor(), engine::Color3B::WHITE);
}

TEST_F(ButtonTest, HitBoxIsThePictureCentredOnThePositionPlusItsMargins) {
    GWButton* button = makeButton(false);
    scene->addChild(button);
    EXPECT_EQ(button->getButtonSize(), engine::Size(100, 50));
    EXPECT_EQ(button->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(button->getHitBox().origin, Vec2(150, 175));
    // The arguments are top, bottom, left and right. The left edge moves from 150 to 120 and the
    // bottom from 175 to 155, and the size grows to 100 + 30 + 40 by 50 + 10 + 20.
    button->extendHitBox(10, 20, 30, 40);
    EXPECT_EQ(button->getHitBox().origin, Vec2(120, 155));
    EXPECT_EQ(button->getHitBox().size, engine::Size(170, 80));
    button->setScale(2);
    // Scaling works about the position and includes the margins: the left edge was 80 away from x
    // 200 and is now 160 away, the bottom 45 and now 90.
    EXPECT_EQ(button->getHitBox().origin, Vec2(40, 110));
    // A touch in the margin presses the button.
    send(engine::TouchPhase::Began, Vec2(45, 115));
    send(engine::TouchPhase::Ended, Vec2(45, 115));
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, CallbacksAndPicturesCanBeReplaced) {
    GWButton* button = makeButton(true);
    scene->addChild(button);
    int other = 0;
    button->setCallback(engine::CallFunc::create([&] { ++other; }));
    // Setting the single callback replaces the release action and also drops the press action,
    // which is why the presses count stays at zero below.
    EXPECT_EQ(button->getButtonModel()->getPressCallback(), nullptr);
    button->setNormalTexture(picture(40, 20));
    // The button's size follows the new picture, so the hit box is now 40 by 20. The touch at the
    // centre still falls inside it.
    EXPECT_EQ(button->getButtonSize(), engine::Size(40, 20));
    EXPECT_FALSE(button->assignCustomProperty("colour", "red"));
    send(engine::TouchPhase::Began, Vec2(200, 200));
    send(engine::TouchPhase::Ended, Vec2(200, 200));
    EXPECT_EQ(other, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(releases, 0);
}

TEST_F(ButtonTest, LeavingTheSceneReleasesTheCallbacksAndStopsListening) {
    GWButton* button = makeButton(true);
    scene->addChild(button);
    scene->removeChild(button);
    // Nothing in this test retains the removed button, so it is examined before send, which runs a
    // frame.
    EXPECT_EQ(button->getCallback(), nullptr);
    EXPECT_TRUE(engine::EventDispatcher::getInstance().getListenersForNode(button).empty());
    send(engine::TouchPhase::Began, Vec2(200, 200));
    EXPECT_EQ(behind.count, 1);
}

}  // namespace
