/*
 * Labels are made from a real font file and measured, so the tests compare widths with each other
 * instead of with fixed numbers. They cover failed creation, squeezing wide text horizontally into
 * a maximum width, and narrowing a wrapped box as far as its line count permits.
 */
#include "widgets/OVLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Size;
using engine::TextHAlign;
using engine::TextVAlign;

// The font must be installed at this path; without it the label helper returns null.
const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

OVLabel* label(const std::string& text) {
    // The empty size sets no box, so the label takes the natural width of its text.
    return OVLabel::createWithTTF(text, kSans, 20, Size(), TextHAlign::Center, TextVAlign::Top);
}

TEST(OVLabel, CreationFailsWithoutItsFont) {
    EXPECT_EQ(OVLabel::createWithTTF("x", "/no/such/font.ttf", 20, Size(), TextHAlign::Center, TextVAlign::Top),
              nullptr);
    EXPECT_EQ(OVLabel::createWithSystemFont("x", "NoSuchFont", 20), nullptr);
    // A system font name resolves among the files, with or without its extension.
    const std::string sansWithoutExtension = kSans.substr(0, kSans.size() - 4);
    ASSERT_NE(OVLabel::createWithSystemFont("x", sansWithoutExtension, 20), nullptr);
    OVLabel* configured = OVLabel::createWithTTF(engine::TTFConfig{kSans, 20, 2}, "Outlined", TextHAlign::Left, 300);
    ASSERT_NE(configured, nullptr);
    EXPECT_FLOAT_EQ(configured->getOutlineSize(), 2.f);
    EXPECT_FLOAT_EQ(configured->getMaxLineWidth(), 300.f);
    EXPECT_EQ(configured->getEffectColour().a, 255);
}

TEST(OVLabel, WideTextIsNarrowedToTheMaximumWidthAndRestoredWhenItFits) {
    const std::string longText = "A rather long line of text";
    const std::string shortText = "Short";
    const float longWidth = label(longText)->getContentSize().width;
    const float shortWidth = label(shortText)->getContentSize().width;
    // The short text must fit well within the limit of 0.8 times the long width, or the later
    // return to a scale of 1 would prove nothing.
    ASSERT_GT(longWidth, shortWidth * 2);
    const int limit = static_cast<int>(longWidth * 0.8f);

    OVLabel* l = label(longText);
    l->setScaleY(1.5f);
    l->setMaxWidth(static_cast<float>(limit) + 0.9f);  // stored truncated
    EXPECT_EQ(l->getMaxWidth(), limit);
    // The scale is the limit divided by the natural width: a text 250 wide with a limit of 200
    // gets 0.8.
    EXPECT_FLOAT_EQ(l->getScaleX(), static_cast<float>(limit) / longWidth);
    EXPECT_FLOAT_EQ(l->getScaleY(), 1.5f);  // only the width is squeezed

    l->setString(shortText);
    // A fitting text goes back to full width, so an earlier squeeze does not stick.
    EXPECT_FLOAT_EQ(l->getScaleX(), 1.0f);
    l->setString(longText);
    EXPECT_FLOAT_EQ(l->getScaleX(), static_cast<float>(limit) / longWidth);

    // No limit: the owner's scale stays as it was set.
    OVLabel* free = label(longText);
    free->setScaleX(0.3f);
    free->setString(longText + longText);
    EXPECT_FLOAT_EQ(free->getScaleX(), 0.3f);
    // A negative maximum means no limit and leaves the scale alone too.
    free->setMaxWidth(-1);
    EXPECT_FLOAT_EQ(free->getScaleX(), 0.3f);
}

TEST(OVLabel, RemoveOrphansNarrowsTheBoxButKeepsTheLineCount) {
    OVLabel* l = label("one two three four five six seven eight nine ten eleven");
    // A height of 0 leaves the number of lines open, so only the width decides where the text
    // wraps.
    l->setDimensions(400, 0);
    const int lines = l->getLineCount();
    // With a single line there would be no wrapping to preserve.
    ASSERT_GE(lines, 2);
    const float height = l->getContentSize().height;
    l->removeOrphans();
    EXPECT_EQ(l->getLineCount(), lines);
    EXPECT_FLOAT_EQ(l->getContentSize().height, height);
    EXPECT_LT(l->getDimensions().width, 400.f);
    // One step narrower would add a line: the box is as narrow as the line count allows.
    const float narrowest = l->getDimensions().width;
    l->setDimensions(narrowest - 2, 0);
    EXPECT_GT(l->getLineCount(), lines);
}

}  // namespace
