/*
 * Checks how SoundGroup normalises its name, keeps its member list and picks a member at random.
 * The name and member tests need no set-up, while the two random tests share the process-wide
 * lrand48 generator and reseed it with srand48 before each sequence they compare. Only file names
 * are handled, so nothing is played.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/SoundGroup.h"

namespace {

TEST(SoundGroup, NamesAreTrimmedAndCompareIgnoringCase) {
    SoundGroup group("  Big Win \t");
    EXPECT_EQ(group.getName(), "Big Win");
    EXPECT_EQ(SoundGroup(static_cast<const char*>(nullptr)).getName(), "");
    EXPECT_TRUE(group == SoundGroup("big win"));
    EXPECT_TRUE(group != SoundGroup("So Close"));
}

TEST(SoundGroup, MembersAreKeptUnchangedWithDuplicates) {
    SoundGroup group("Big Win");
    EXPECT_TRUE(group.addSound(" applause1.wav"));
    EXPECT_TRUE(group.addSound(std::string("applause2.wav")));
    EXPECT_TRUE(group.addSound("applause2.wav"));
    EXPECT_FALSE(group.addSound(""));
    EXPECT_FALSE(group.addSound(static_cast<const char*>(nullptr)));
    ASSERT_EQ(group.numberOfSounds(), 3);
    EXPECT_STREQ(group.getSound(0), " applause1.wav");
    EXPECT_EQ(group.getSound(3), nullptr);
    EXPECT_EQ(group.getSound(-1), nullptr);
    EXPECT_EQ(group.indexOfSound("APPLAUSE2.WAV"), 1);
    EXPECT_FALSE(group.hasSound(""));
    // Entries 1 and 2 are equal, yet one call takes out one entry: the count falls from 3 to 2 and
    // an equal name is still at index 1.
    EXPECT_TRUE(group.removeSound("applause2.wav"));
    EXPECT_EQ(group.numberOfSounds(), 2);
    EXPECT_STREQ(group.getSound(1), "applause2.wav");
    EXPECT_FALSE(group.removeSound(5));

    SoundGroup copy = group;
    // Emptying the copy must leave the original's two members, so the copy needs its own list.
    copy.clearSounds();
    EXPECT_EQ(group.numberOfSounds(), 2);
    EXPECT_EQ(copy.getName(), "Big Win");
}

TEST(SoundGroup, RandomPickIsOneDrawModuloTheCount) {
    SoundGroup group("Card Place");
    EXPECT_EQ(group.getRandomSound(), nullptr);
    const char* const members[] = {"cardPlace2.wav", "cardPlace3.wav", "cardPlace4.wav"};
    for (const char* member : members)
        group.addSound(member);

    srand48(99);
    long expected[20];
    for (long& draw : expected)
        draw = lrand48();
    srand48(99);
    for (long draw : expected)
        EXPECT_STREQ(group.getRandomSound(), members[static_cast<unsigned long>(draw) % 3]);
}

TEST(SoundGroup, OneMemberStillAdvancesTheGenerator) {
    SoundGroup group("Error");
    group.addSound("Error40.wav");
    srand48(7);
    // Skips the draw that the pick below has to consume even with one member.
    lrand48();
    const long second = lrand48();
    srand48(7);
    EXPECT_STREQ(group.getRandomSound(), "Error40.wav");
    EXPECT_EQ(lrand48(), second);
}

}  // namespace
