// Playing cards as the table shows them, scaled and overlapping: every court figure tells its
// suit apart at a glance, faces are big enough to read, the corner index stays legible and
// clear of the edge on small screens, and a clear margin keeps filtering off the edge.
#include "ArtPictures.h"
#include "core/Render.h"
#include "core/SizeClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using artgen::kSizeClasses;
using arttest::pictureNamed;
using arttest::over;
using arttest::pixelAt;
using arttest::Rgb;

// Master points of a card and of the framed panel a court figure stands in.
constexpr double kCardW = 120, kCardH = 168;
constexpr double kPanelX0 = 31, kPanelY0 = 22, kPanelX1 = 89, kPanelY1 = 146;

constexpr std::array<const char*, 4> kSuits{"club", "diamond", "heart", "spade"};
constexpr std::array<const char*, 2> kSets{"", "altCards/"};

constexpr Rgb kWhite{1, 1, 1};

artgen::Surface render(const std::string& name, const artgen::SizeClass& size) {
    const artgen::Picture* picture = pictureNamed(name);
    if (picture == nullptr) ADD_FAILURE() << "no picture " << name;
    return picture ? artgen::renderPicture(*picture, size) : nullptr;
}

struct PixelBox {
    int x0, y0, x1, y1;  // x1 and y1 excluded
};

PixelBox pixels(double x0, double y0, double x1, double y1, const artgen::SizeClass& size) {
    const double s = size.scale();
    return {static_cast<int>(std::ceil(x0 * s)), static_cast<int>(std::ceil(y0 * s)), static_cast<int>(x1 * s),
            static_cast<int>(y1 * s)};
}

// The share of the panel's pixels where the two pictures differ plainly in some channel.
double panelDifference(cairo_surface_t* a, cairo_surface_t* b, const artgen::SizeClass& size) {
    const PixelBox box = pixels(kPanelX0, kPanelY0, kPanelX1, kPanelY1, size);
    int differing = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const Rgb p = over(pixelAt(a, x, y), kWhite), q = over(pixelAt(b, x, y), kWhite);
            differing += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 0.25;
        }
    return static_cast<double>(differing) / ((box.x1 - box.x0) * (box.y1 - box.y0));
}

std::vector<std::string> courtNames(const char* set) {
    std::vector<std::string> names;
    for (const char* suit : kSuits)
        for (const char* rank : {"J", "Q", "K"})
            names.push_back(std::string(set) + suit + rank + ".png");
    return names;
}

// Same rank, another suit: the figures themselves differ, not just the emblem they hold.
TEST(CourtCards, TheTwelveFiguresDifferFromEachOther) {
    for (const char* set : kSets)
        for (const artgen::SizeClass& size : kSizeClasses) {
            const std::vector<std::string> names = courtNames(set);
            std::vector<artgen::Surface> faces;
            for (const std::string& name : names)
                faces.push_back(render(name, size));
            for (std::size_t i = 0; i < faces.size(); ++i)
                for (std::size_t j = i + 1; j < faces.size(); ++j)
                    EXPECT_GE(panelDifference(faces[i].get(), faces[j].get(), size), 0.12)
                        << names[i] << " and " << names[j] << " at " << size.folder;
        }
}

// Light, warm, moderately saturated: the flesh tones of faces and hands, not the cream or the
// gold around them.
bool isSkin(const Rgb& c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (hi < 0.75 || hi - lo < 0.12 * hi || hi - lo > 0.5 * hi || hi != c.r) return false;
    const double hue = 60 * (c.g - c.b) / (hi - lo);
    return hue >= 10 && hue <= 38;
}

// Width in pixels of the largest patch of skin in the figure's upper half: its face.
int faceWidth(cairo_surface_t* face, const artgen::SizeClass& size) {
    const PixelBox box = pixels(kPanelX0, kPanelY0, kPanelX1, kCardH / 2, size);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    std::vector<char> skin(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            skin[static_cast<std::size_t>(y * w + x)] = isSkin(over(pixelAt(face, box.x0 + x, box.y0 + y), kWhite));
    int largest = 0, widest = 0;
    for (int start = 0; start < w * h; ++start) {
        if (!skin[static_cast<std::size_t>(start)]) continue;
        // Flood one patch, clearing it as it goes.
        int count = 0, left = w, right = -1;
        std::vector<int> todo{start};
        skin[static_cast<std::size_t>(start)] = 0;
        while (!todo.empty()) {
            const int at = todo.back(), x = at % w, y = at / w;
            todo.pop_back();
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                const int next = ny * w + nx;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || !skin[static_cast<std::size_t>(next)]) continue;
                skin[static_cast<std::size_t>(next)] = 0;
                todo.push_back(next);
            }
        }
        if (count > largest) {
            largest = count;
            widest = right - left + 1;
        }
    }
    return widest;
}

TEST(CourtCards, FacesAreAFifthOfTheCardWide) {
    for (const char* set : kSets)
        for (const std::string& name : courtNames(set))
            for (const artgen::SizeClass& size : kSizeClasses) {
                artgen::Surface face = render(name, size);
                EXPECT_GE(faceWidth(face.get(), size), 0.18 * kCardW * size.scale()) << name << " at " << size.folder;
            }
}

struct Corner {
    int top, left, height;  // pixels: the rank's ink box in the top-left corner
};

// Solid ink of any suit colour; the card's grey edge and the paper are lighter.
bool isInk(const Rgb& c) {
    const double luma = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    return luma < 0.5 || c.r - c.g > 0.3;
}

// The first run of inked rows from the top of the corner is the rank (a thin stroke may leave
// one row blank); the suit follows after a wider gap.
Corner cornerIndex(cairo_surface_t* card, const artgen::SizeClass& size) {
    const PixelBox box = pixels(0, 0, kPanelX0, kCardH / 3, size);
    Corner corner{-1, box.x1, 0};
    int lastInked = -1;
    for (int y = box.y0; y < box.y1; ++y) {
        bool inked = false;
        for (int x = box.x0; x < box.x1; ++x)
            if (isInk(over(pixelAt(card, x, y), kWhite))) {
                inked = true;
                corner.left = std::min(corner.left, x);
            }
        if (inked) {
            if (corner.top < 0) corner.top = y;
            lastInked = y;
        } else if (corner.top >= 0 && y - lastInked >= 2) {
            break;
        }
    }
    corner.height = corner.top < 0 ? 0 : lastInked + 1 - corner.top;
    return corner;
}

TEST(CardCorners, TheRankReadsAtEverySizeAndKeepsClearOfTheEdge) {
    // Minimum rank height and margin from the picture's edge, in pixels of each class.
    const struct {
        const char* size;
        int height, margin;
    } rules[] = {{"Small", 9, 3}, {"Medium", 12, 4}, {"Large", 14, 4}, {"XLarge", 28, 8}};
    for (const auto& rule : rules) {
        const artgen::SizeClass size = *artgen::findSizeClass(rule.size);
        for (const char* set : kSets)
            for (const char* suit : kSuits)
                for (const char* rank : {"2", "4", "10", "J", "Q", "K", "A"}) {
                    const std::string name = std::string(set) + suit + rank + ".png";
                    artgen::Surface card = render(name, size);
                    const Corner corner = cornerIndex(card.get(), size);
                    EXPECT_GE(corner.height, rule.height) << name << " at " << rule.size;
                    EXPECT_GE(corner.top, rule.margin) << name << " at " << rule.size;
                    EXPECT_GE(corner.left, rule.margin) << name << " at " << rule.size;
                }
    }
}

// Separate blobs of ink in the box, four-connected.
int inkBlobs(cairo_surface_t* card, const PixelBox& box) {
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    std::vector<char> seen(static_cast<size_t>(w * h), 0);
    // Any plain tint off the paper counts, so a thin stem or a lobe joined by soft pixels stays one pip.
    auto inked = [&](int x, int y) {
        const Rgb c = over(pixelAt(card, box.x0 + x, box.y0 + y), kWhite);
        return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b < 0.85 || c.r - c.g > 0.15;
    };
    int blobs = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !inked(x, y)) continue;
            ++blobs;
            seen[y * w + x] = 1;
            stack.assign(1, {x, y});
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                for (const auto& [nx, ny] : {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}})
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && !seen[ny * w + nx] && inked(nx, ny)) {
                        seen[ny * w + nx] = 1;
                        stack.push_back({nx, ny});
                    }
            }
        }
    return blobs;
}

// A crowded layout lets neighbouring pips run together, and a nine then reads as a smudge.
TEST(CardPips, EveryPipStandsApart) {
    for (const artgen::SizeClass& size : kSizeClasses)
        for (const char* set : kSets)
            for (const char* suit : kSuits)
                for (int rank = 2; rank <= 10; ++rank) {
                    const std::string name = std::string(set) + suit + std::to_string(rank) + ".png";
                    artgen::Surface card = render(name, size);
                    // Between the corner indexes, around every pip place.
                    EXPECT_EQ(inkBlobs(card.get(), pixels(kPanelX0 - 2, 16, kPanelX1 + 2, 152, size)), rank)
                        << name << " at " << size.folder;
                }
}

std::vector<std::string> cardNames(const char* set) {
    std::vector<std::string> names{std::string(set) + "back00.png", std::string(set) + "joker1.png",
                                   std::string(set) + "joker2.png"};
    for (const char* suit : kSuits)
        for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"})
            names.push_back(std::string(set) + suit + rank + ".png");
    return names;
}

// Cards are drawn scaled: the outermost pixel ring stays fully clear so filtering never
// drags the edge into the picture's border, and the card proper begins by the third pixel.
TEST(CardPictures, AClearPixelRingThenTheCard) {
    for (const char* set : kSets)
        for (const std::string& name : cardNames(set))
            for (const artgen::SizeClass& size : kSizeClasses) {
                artgen::Surface card = render(name, size);
                const int w = cairo_image_surface_get_width(card.get()), h = cairo_image_surface_get_height(card.get());
                unsigned ring = 0;
                for (int x = 0; x < w; ++x)
                    ring = std::max({ring, pixelAt(card.get(), x, 0) >> 24, pixelAt(card.get(), x, h - 1) >> 24});
                for (int y = 0; y < h; ++y)
                    ring = std::max({ring, pixelAt(card.get(), 0, y) >> 24, pixelAt(card.get(), w - 1, y) >> 24});
                EXPECT_EQ(ring, 0u) << name << " at " << size.folder;
                // Where the edge stroke meets the fill a few levels of alpha are lost.
                for (const auto& [x, y] : {std::pair{w / 2, 2}, {w / 2, h - 3}, {2, h / 2}, {w - 3, h / 2}})
                    EXPECT_GE(pixelAt(card.get(), x, y) >> 24, 240u)
                        << name << " at " << size.folder << " pixel " << x << "," << y;
            }
}

}  // namespace
