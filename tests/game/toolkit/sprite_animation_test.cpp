/*
 * Checks the readers for animation and sprite sheet definition files, and the animations they
 * build. A fixture writes tiny pictures and definition files into a temporary folder on the search
 * path, and the tests read them back and look at the collections and at the sprite frame cache.
 * That cache is shared by the process and links the two readers: a loaded sheet puts its frames
 * there, and animations with explicitly listed frames take them from there. Later tests play
 * animations in a scene and check which collection counts as the current instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"
#include "toolkit/FileReader.h"
#include "toolkit/SpriteAnimationCollection.h"
#include "toolkit/SpriteSheetCollection.h"

namespace {

// A folder on the search path with small pictures and definition files.
class SpriteFiles : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Frames left over from another test could satisfy a lookup that is meant to fail, so the
        // cache is emptied before and after each test.
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::FileUtils::getInstance().setSearchPaths({dir.path()});
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::FileUtils::getInstance().setSearchPaths({});
        StageFixture::TearDown();
    }

    // Returns void because ASSERT_TRUE needs that, so a failure here leaves only this helper and
    // the calling test goes on.
    void picture(const std::string& name, int width = 4, int height = 4) {
        // Four bytes per pixel, all with the same value, since the tests look only at names and
        // sizes.
        const std::vector<std::uint8_t> pixels(static_cast<size_t>(width * height * 4), 200);
        ASSERT_TRUE(engine::writePng(dir.path() + name, pixels.data(), width, height, engine::RowOrder::TopFirst));
    }

    // Puts a valid header before the body, so callers write entries only. Each call overwrites the
    // same file, and the collection returned belongs to the caller.
    std::unique_ptr<SpriteAnimationCollection> animations(const std::string& body) {
        dir.write("anims.txt", "Animation Collection Definition File 2.0\n" + body);
        return SpriteAnimationCollection::readFrom("anims.txt");
    }

    TempDir dir;
};

bool hasFrame(const std::string& name) { return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name); }

// Comments and blank lines may come before the header, and a tab may stand before the version, but
// the words must match in case and the version must be 2 or 2.0. A wrong header or a missing file
// gives a null collection, unlike a faulty entry, which still leaves a collection behind.
TEST_F(SpriteFiles, HeaderRules) {
    struct Case {
        const char* header;
        bool read;
    };
    const Case cases[] = {
        {"Animation Collection Definition File 2", true},
        {"Animation Collection Definition File 2.0", true},
        {"  // comment first\n\nAnimation Collection Definition File\t2.0", true},
        {"animation collection definition file 2.0", false},
        {"Animation Collection Definition File 2.1", false},
        {"Animation Collection Definition File two", false},
        {"AnimationCollection", false},
        {"", false},
    };
    for (const Case& c : cases) {
        dir.write("h.txt", std::string(c.header) + "\n");
        EXPECT_EQ(SpriteAnimationCollection::readFrom("h.txt") != nullptr, c.read) << c.header;
    }
    EXPECT_EQ(SpriteAnimationCollection::readFrom("missing.txt"), nullptr);
    EXPECT_EQ(SpriteAnimationCollection::readFrom(static_cast<const char*>(nullptr)), nullptr);
}

TEST_F(SpriteFiles, NumberedSeriesNames) {
    struct Case {
        const char* spriteName;
        int count;
        std::vector<std::string> frames;
    };
    // Digits at the end of the sprite name give the first number, without leading zeros: "star07"
    // starts at star7. A name without digits starts at 0. A name made only of digits is kept whole
    // and numbered from 1, so "12" gives 121 and 122.
    const Case cases[] = {
        {"star07", 3, {"star7.png", "star8.png", "star9.png"}},
        {"12", 2, {"121.png", "122.png"}},
        {"star", 2, {"star0.png", "star1.png"}},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.frames)
            picture(name);
        auto collection = animations(std::string("Animation Name: a\nSprite Name: ") + c.spriteName +
                                     "\nSprite Sheet Name: sheet\nAnimation Type: loop\nAnimation Duration: 0.5\n"
                                     "Number of Frames: " + std::to_string(c.count) + "\n");
        ASSERT_NE(collection, nullptr);
        ASSERT_EQ(collection->numberOfAnimations(), 1) << c.spriteName;
        // The entry is called "a", so finding it as "A" shows that lookups ignore case.
        const SpriteAnimation* animation = collection->getAnimation("A");
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getSpriteFileName(), c.frames.front());
        EXPECT_EQ(animation->numberOfSpriteFrames(), c.count);
        for (const std::string& name : c.frames)
            EXPECT_TRUE(hasFrame(name)) << name;
        EXPECT_EQ(animation->getType(), SpriteAnimationTypes::Loop);
    }
}

// A faulty entry ends the reading but does not discard what came before it. Each case puts the bad
// entry between two good ones and expects a count of 1: the first is kept, and nothing after the
// fault is added.
TEST_F(SpriteFiles, EntriesThatFailEndTheCollection) {
    picture("f1.png");
    const std::string good =
        "Animation Name: good\nSprite Name: f1\nSprite Sheet Name: s\nAnimation Type: Single\n"
        "Animation Duration: 1\nNumber of Frames: 1\n";
    struct Case {
        const char* name;
        std::string bad;
    };
    const Case cases[] = {
        {"missing frame picture", "Animation Name: b\nSprite Name: nope1\nSprite Sheet Name: s\n"
                                  "Animation Type: Loop\nAnimation Duration: 1\nNumber of Frames: 1\n"},
        {"unknown type", "Animation Name: b\nAnimation Type: Bounce\n"},
        {"duration below 1/30", "Animation Name: b\nAnimation Duration: 0.02\n"},
        {"no frames", "Animation Name: b\nNumber of Frames: 0\n"},
        {"huge frame count refused before allocating", "Animation Name: b\nNumber of Frames: 2000000000\n"},
        {"numbered series without a sheet", "Animation Name: b\nSprite Name: f1\nAnimation Type: Loop\n"
                                            "Animation Duration: 1\nNumber of Frames: 1\n"},
        {"explicit blocks numbered 2 and 2", "Animation Name: b\nAnimation Type: Loop\nAnimation Duration: 1\n"
                                             "Number of Frames: 2\nFrame: 2\nSprite Name: f1\nSprite Sheet Name: s\n"
                                             "Frame: 2\nSprite Name: f1\nSprite Sheet Name: s\n"},
        {"explicit frame index above the count", "Animation Name: b\nAnimation Type: Loop\nAnimation Duration: 1\n"
                                                 "Number of Frames: 1\nFrame: 3\nSprite Name: f1\n"
                                                 "Sprite Sheet Name: s\n"},
    };
    for (const Case& c : cases) {
        auto collection = animations(good + c.bad + good);
        ASSERT_NE(collection, nullptr) << c.name;
        EXPECT_EQ(collection->numberOfAnimations(), 1) << c.name;
    }
    // The file ends before the entry has all its keys, so the unfinished entry is dropped and the
    // complete one stays.
    auto cutOff = animations(good + "Animation Name: b\nAnimation Type: Loop\n");
    ASSERT_NE(cutOff, nullptr);
    EXPECT_EQ(cutOff->numberOfAnimations(), 1);
}

TEST_F(SpriteFiles, ExplicitFramesAndLateSpriteName) {
    picture("a.png");
    picture("b.png");
    // The picture files exist, but nothing has put them in the cache yet; the next collection
    // depends on that.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance().getSpriteFrameByName("a.png") == nullptr);
    // Explicit frames come only from the cache, never from picture files.
    auto uncached = animations("Animation Name: x\nAnimation Type: Loop\nAnimation Duration: 1\nNumber of Frames: 1\n"
                               "Frame: 1\nSprite Name: a\nSprite Sheet Name: s\n");
    ASSERT_NE(uncached, nullptr);
    // The frame cannot be found, so the entry fails, yet the header was valid and the collection
    // itself is returned empty.
    EXPECT_EQ(uncached->numberOfAnimations(), 0);

    // Each line holds a frame's name, its left and top position, and its width and height. Both
    // frames are cut from the one sheet picture.
    dir.write("frames.txt", "a.png 0 0 4 4\nb.png 0 0 2 2\n");
    picture("sheet.png");
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("frames.txt", "sheet.png"));
    // Blocks in any order, names before or after the index; the "Sprite Name"
    // after the four required keys belongs to the first block.
    auto collection = animations(
        "Animation Name: x\nAnimation Type: Loop\nAnimation Duration: 1\nNumber of Frames: 2\n"
        "Sprite Name: b\nSprite Sheet Name: s\nFrame: 2\n"
        "Frame: 1\nSprite Sheet Name: s\nSprite Name: a\n");
    ASSERT_NE(collection, nullptr);
    ASSERT_EQ(collection->numberOfAnimations(), 1);
    const SpriteAnimation* animation = collection->getAnimation(0);
    // The block for frame 2 comes first in the file, but blocks are placed by their index, so the
    // animation's file name comes from frame 1.
    EXPECT_EQ(animation->getSpriteFileName(), "a.png");
    EXPECT_EQ(animation->getSpriteFrame(0), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("a.png"));
    EXPECT_EQ(animation->getSpriteFrame(1), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("b.png"));
}

// An unknown key is skipped, but a new sheet name before the last entry is complete ends the
// reading. Sheet "two" has no files when "again" follows, so only "one" is kept, and "three" is
// never reached although it is complete.
TEST_F(SpriteFiles, SheetEntriesAndLoading) {
    picture("sheet.png", 8, 8);
    dir.write("sheet.frames", "# two frames\nleft.png 0 0 4 8\nright.png 4 0 4 8\n");
    dir.write("sheets.txt",
              "Sprite Sheet Collection Definition File 2.0\n"
              "Sprite Sheet Name: one\nSprite Sheet Image File Name: sheet.png\n"
              "Sprite Sheet Definition File Name: sheet.frames\n"
              "Unknown: ignored\n"
              "Sprite Sheet Name: two\nSprite Sheet Name: again\n"
              "Sprite Sheet Name: three\nSprite Sheet Image File Name: sheet.png\n"
              "Sprite Sheet Definition File Name: sheet.frames\n");
    // Passing true also loads the sheets, which is why their frames are in the cache right after
    // reading.
    auto sheets = SpriteSheetCollection::readFrom("sheets.txt", true);
    ASSERT_NE(sheets, nullptr);
    ASSERT_EQ(sheets->numberOfSpriteSheets(), 1);
    EXPECT_TRUE(sheets->getSpriteSheet("ONE")->isLoaded());
    EXPECT_TRUE(hasFrame("left.png"));
    EXPECT_TRUE(hasFrame("right.png"));

    // A key with nothing after the colon stops the reading, even an unknown one, but the valid
    // header still gives an empty collection.
    dir.write("empty-value.txt", "Sprite Sheet Collection Definition File 2\nOther key:\n");
    auto stopped = SpriteSheetCollection::readFrom("empty-value.txt", false);
    ASSERT_NE(stopped, nullptr);
    EXPECT_EQ(stopped->numberOfSpriteSheets(), 0);
}

// Loading a sheet is all or nothing. Three of the lists begin with ok.png, which must not stay in
// the cache after the load fails.
TEST_F(SpriteFiles, MalformedFrameListLoadsNothing) {
    picture("sheet.png", 8, 8);
    // The faults are a word in place of a number, a frame outside the picture (6 + 4 = 10 on a
    // picture 8 wide), extra text on a line, and a list with no frames at all.
    const char* const lists[] = {"ok.png 0 0 4 4\nbad.png 0 0 four 4\n", "ok.png 0 0 4 4\nout.png 6 6 4 4\n",
                                 "ok.png 0 0 4 4 extra\n", "# nothing\n"};
    for (const char* list : lists) {
        dir.write("list.frames", list);
        SpriteSheet sheet("s", "sheet.png", "list.frames");
        EXPECT_FALSE(sheet.load()) << list;
        EXPECT_FALSE(sheet.isLoaded());
        EXPECT_FALSE(hasFrame("ok.png")) << list;
    }
    SpriteSheet missing("s", "sheet.png", "none.frames");
    EXPECT_FALSE(missing.load());
}

// A single animation stops by itself and hides its sprite, while a loop runs until stop is called.
// Calling play on a running animation is refused, but works again once it has finished.
TEST_F(SpriteFiles, SinglePlaysOnceLoopUntilStopped) {
    picture("run1.png");
    picture("run2.png");
    auto collection = animations(
        "Animation Name: once\nSprite Name: run1\nSprite Sheet Name: s\nAnimation Type: Single\n"
        "Animation Duration: 0.5\nNumber of Frames: 2\n"
        "Animation Name: loop\nSprite Name: run1\nSprite Sheet Name: s\nAnimation Type: Loop\n"
        "Animation Duration: 0.5\nNumber of Frames: 2\n");
    ASSERT_NE(collection, nullptr);
    ASSERT_EQ(collection->numberOfAnimations(), 2);
    engine::Scene* scene = runScene();

    // The caller owns each new instance, so it goes straight into a unique_ptr. An instance has a
    // sprite of its own, separate from the one in the collection, so several can play at once.
    std::unique_ptr<SpriteAnimation> once(collection->getNewInstanceOfAnimation("once"));
    std::unique_ptr<SpriteAnimation> loop(collection->getNewInstanceOfAnimation("LOOP"));
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(collection->getNewInstanceOfAnimation("unknown"), nullptr);
    EXPECT_NE(once->getSprite(), collection->getAnimation("once")->getSprite());
    scene->addChild(once->getSprite());
    scene->addChild(loop->getSprite());
    EXPECT_FALSE(once->getSprite()->isVisible());

    ASSERT_TRUE(once->play());
    ASSERT_TRUE(loop->play());
    EXPECT_FALSE(once->play());
    EXPECT_TRUE(once->getSprite()->isVisible());
    frames(60);
    // Only the sprites are in the scene, so the frames above do not update the animation objects.
    // One update by hand lets each notice how far its sprite has come.
    once->update(FRAME);
    loop->update(FRAME);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FALSE(once->getSprite()->isVisible());
    // The sprite is hidden but not reset: it still shows the last frame of the series.
    EXPECT_EQ(once->getSprite()->getTexture(), engine::TextureCache::getInstance().addImage("run2.png"));
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FALSE(loop->isFinished());
    loop->stop();
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(once->play());  // a finished animation plays again
}

TEST(SpriteAnimationValues, DurationAndTypes) {
    // The constructor corrects bad values where the setters refuse them: 0.02 is raised to the
    // minimum of 1/30 second, and the unknown type 7 becomes Single.
    SpriteAnimation animation(" walk \n", "w1.png", 0.02f, 7);
    EXPECT_EQ(animation.getName(), "walk");
    EXPECT_FLOAT_EQ(animation.getDuration(), SpriteAnimation::minimumDuration);
    EXPECT_FLOAT_EQ(SpriteAnimation::minimumDuration, 0.033333335f);
    EXPECT_EQ(animation.getType(), SpriteAnimationTypes::Single);
    EXPECT_FALSE(animation.setDuration(0.02f));
    EXPECT_TRUE(animation.setDuration(2.f));
    animation.setType(" LOOP ");
    EXPECT_STREQ(animation.getTypeName(), "Loop");
    // Neither an empty name nor an unknown number changes the type, so it is still Loop from the
    // call before.
    animation.setType("");
    animation.setType(9);
    EXPECT_EQ(animation.getType(), SpriteAnimationTypes::Loop);
    EXPECT_FALSE(animation.play());  // no frames, no sprite
    EXPECT_EQ(SpriteAnimationTypes::parseFrom(static_cast<const char*>(nullptr)), -1);
    EXPECT_STREQ(SpriteAnimationTypes::toString(5), "Invalid");
}

// The first collection made becomes the instance, and later ones, copies included, do not replace
// it unless updateInstance is called. When the scope ends the locals are destroyed in reverse
// order, and the pointer must be null afterwards, not left on one of them.
TEST(SpriteCollections, InstanceIsNeverADestroyedCollection) {
    // Holds only if no collection from an earlier test is still alive.
    ASSERT_EQ(SpriteAnimationCollection::getInstance(), nullptr);
    {
        SpriteAnimationCollection first;
        SpriteAnimationCollection second;
        EXPECT_EQ(SpriteAnimationCollection::getInstance(), &first);
        second.updateInstance();
        EXPECT_EQ(SpriteAnimationCollection::getInstance(), &second);
        SpriteAnimationCollection copy(second);
        EXPECT_EQ(SpriteAnimationCollection::getInstance(), &second);
    }
    EXPECT_EQ(SpriteAnimationCollection::getInstance(), nullptr);
    SpriteSheetCollection sheets;
    EXPECT_FALSE(sheets.addSpriteSheet("a", nullptr, "b"));
    EXPECT_TRUE(sheets.addSpriteSheet("a", "p.png", "p.frames"));
    // Names are trimmed and compared without case, so " A " counts as a duplicate of "a" and is
    // refused, even with other files.
    EXPECT_FALSE(sheets.addSpriteSheet(" A ", "q.png", "q.frames"));
    EXPECT_EQ(sheets.numberOfSpriteSheets(), 1);
}

}  // namespace

namespace {

// The sample files the artwork tool writes load whole through both readers.
TEST_F(SpriteFiles, GeneratedSamplesLoad) {
    // Replaces the fixture's temporary folder on the search path, so the names below resolve to
    // the sample files; TearDown clears the path again.
    engine::FileUtils::getInstance().setSearchPaths({"ToolkitSamples/"});
    // The sheet is loaded before the animations are read, because explicitly listed frames are
    // looked up only in the cache.
    auto sheets = SpriteSheetCollection::readFrom("SpriteSheets.def", true);
    ASSERT_NE(sheets, nullptr);
    ASSERT_EQ(sheets->numberOfSpriteSheets(), 1);
    EXPECT_TRUE(sheets->getSpriteSheet("Coins")->isLoaded());
    auto animations = SpriteAnimationCollection::readFrom("Animations.def");
    ASSERT_NE(animations, nullptr);
    ASSERT_EQ(animations->numberOfAnimations(), 3);
    EXPECT_EQ(animations->getAnimation("Coin Spin")->numberOfSpriteFrames(), 8);
    EXPECT_EQ(animations->getAnimation("Sparkle")->numberOfSpriteFrames(), 6);
    EXPECT_EQ(animations->getAnimation("Coin Flip")->getSpriteFileName(), "coinSpin1.png");
    EXPECT_EQ(animations->getAnimation("Coin Flip")->getType(), SpriteAnimationTypes::Single);
}

}  // namespace
