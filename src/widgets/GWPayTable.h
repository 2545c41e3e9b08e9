// A pay table: one row per winning combination, its name on the left and its
// payouts in right-aligned columns, with one row that can be highlighted
// while the others are dimmed. Rows come one at a time as text
// (addPayOption) or all at once from paylines (setPaylines), which also
// picks the largest font that fits every row into the table's height.
// Every label of a row carries the row's tag. Does not scroll.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class OVLabel;

class GWPayTablePayline {
public:
    GWPayTablePayline() = default;
    // The name and exactly five amounts, taken as given.
    GWPayTablePayline(const std::string& name, const int amounts[5]);

    const std::string& getName() const { return name; }
    // An empty name is refused.
    bool setName(const std::string& text);
    int numberOfAmounts() const { return static_cast<int>(amounts.size()); }
    // -1 outside the list.
    int getAmount(int index) const;
    // Only positive amounts are stored.
    bool addAmount(int amount);
    bool setAmount(int index, int amount);
    void clearAmounts() { amounts.clear(); }

private:
    std::string name;
    std::vector<int> amounts;
};

class GWPayTable : public engine::Node {
public:
    static constexpr int DEFAULT_DIMMED_OPACITY = 120;

    static GWPayTable* create();
    // Content size = size × the retina scale, anchored at its centre.
    static GWPayTable* create(const engine::Size& size);
    bool init() override;

    // amounts: the columns separated by "|" (runs of separators count as one).
    void addPayOption(const std::string& name, const std::string& amounts, int tag, float fontSize, float rowSpacing,
                      float columnWidth, const std::string& fontFile);
    void setPaylines(const std::vector<GWPayTablePayline>& paylines, float columnWidth, float lineSpacing,
                     float maxFontSize, const char* fontFile);

    void highlightOnlyOption(int tag);
    void unhighlightAll();

    // The largest size from startSize down in steps whose `count` lines with
    // `spacing` between them fit `height`; 0 when none does or the inputs are
    // out of range.
    static int findBestVerticalFitFontSize(float height, float spacing, int count, float step, float startSize);

    engine::Node* getNamesNode() const { return namesNode; }
    void setNormalColour(const engine::Color3B& colour) { normalColour = colour; }
    void setHighlightColour(const engine::Color3B& colour) { highlightColour = colour; }
    void setDimmedOpacity(int opacity) { dimmedOpacity = opacity; }

private:
    OVLabel* makeLabel(const std::string& text, int size, const std::string& fontFile, bool rightAligned) const;
    // Every row label: the amounts (children of the table) and the names.
    std::vector<engine::Node*> rowLabels() const;

    engine::Node* namesNode = nullptr;
    engine::Color3B normalColour = engine::Color3B::WHITE;
    engine::Color3B highlightColour = engine::Color3B::WHITE;
    int dimmedOpacity = DEFAULT_DIMMED_OPACITY;
};
