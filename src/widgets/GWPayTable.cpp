/*
 * Builds pay table rows as separate labels and restyles them by tag. Names go under namesNode and
 * amounts directly under the table, so the child count of namesNode tells addPayOption how many
 * rows already stand above the next one. Both ways of filling the table place labels from the
 * content size of that moment, so the size has to be set first; positions are not worked out again
 * here afterwards. rowLabels joins the two groups for highlighting, which goes by the tag given
 * when the row was added.
 */
#include "widgets/GWPayTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/GameFonts.h"
#include "platform/GWScreenSize.h"
#include "widgets/OVLabel.h"

namespace {

// The amounts text split at "|"; empty pieces between separators are dropped.
std::vector<std::string> columns(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // A trailing separator leaves start equal to the text's length, which find and substr still
    // accept; the piece is then empty and dropped. "5||10|" gives "5" and "10", and an empty text
    // gives nothing.
    while (start <= text.size()) {
        const size_t end = text.find('|', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

}  // namespace

// Reads five ints from the pointer, so the caller's array must hold at least that many. The
// positive-only rule of addAmount and setAmount is not applied here.
GWPayTablePayline::GWPayTablePayline(const std::string& name, const int given[5])
    : name(name), amounts(given, given + 5) {}

bool GWPayTablePayline::setName(const std::string& text) {
    if (text.empty()) return false;
    name = text;
    return true;
}

int GWPayTablePayline::getAmount(int index) const {
    return index < 0 || index >= numberOfAmounts() ? -1 : amounts[static_cast<size_t>(index)];
}

bool GWPayTablePayline::addAmount(int amount) {
    if (amount <= 0) return false;
    amounts.push_back(amount);
    return true;
}

// Replaces an existing amount only: index 5 in a list of five is refused, and growing the list is
// left to addAmount.
bool GWPayTablePayline::setAmount(int index, int amount) {
    if (amount <= 0 || index < 0 || index >= numberOfAmounts()) return false;
    amounts[static_cast<size_t>(index)] = amount;
    return true;
}

GWPayTable* GWPayTable::create() { return engine::createAutoreleased<GWPayTable>(); }

// The size is given unscaled: 100 x 50 at a scale of 2 becomes 200 x 100. Column widths passed
// later are measured against the scaled size.
GWPayTable* GWPayTable::create(const engine::Size& size) {
    GWPayTable* table = create();
    if (table == nullptr) return nullptr;
    const float scale = GWHelperFunctions::scaleForRetina();
    table->setContentSize(engine::Size(size.width * scale, size.height * scale));
    table->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return table;
}

// namesNode has to exist before rows are added or highlighted, because those methods use it
// without a check.
bool GWPayTable::init() {
    if (!Node::init()) return false;
    namesNode = engine::Node::create();
    if (namesNode == nullptr) return false;
    addChild(namesNode);
    return true;
}

// The anchor is the top right or top left corner, so a caller's x is the edge the text lines up on
// and its y is the row's top. Labels made earlier take a changed normal colour only at the next
// highlightOnlyOption or unhighlightAll.
OVLabel* GWPayTable::makeLabel(const std::string& text, int size, const std::string& fontFile,
                               bool rightAligned) const {
    OVLabel* label = OVLabel::createWithTTF(text, fontFile, static_cast<float>(size), engine::Size(),
                                            engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label == nullptr) return nullptr;
    label->setHorizontalAlignment(rightAligned ? engine::TextHAlign::Right : engine::TextHAlign::Left);
    label->setAnchorPoint(rightAligned ? engine::Vec2(1, 1) : engine::Vec2(0, 1));
    label->setColor(normalColour);
    return label;
}

void GWPayTable::addPayOption(const std::string& name, const std::string& amounts, int tag, float fontSize,
                              float rowSpacing, float columnWidth, const std::string& fontFile) {
    const int size = GameFonts::scaledFontSize(fontSize);
    OVLabel* nameLabel = makeLabel(name, size, fontFile, false);
    if (nameLabel == nullptr) return;
    const float width = getContentSize().width;
    // Counted before this name is added, so the first row gets 0 and its top lies on the table's
    // upper edge.
    const float rowsBefore = static_cast<float>(namesNode->getChildrenCount());
    const float y = getContentSize().height - 2 * rowsBefore * rowSpacing * nameLabel->getContentSize().height;
    nameLabel->setPosition(0, y);
    namesNode->addChild(nameLabel, 0, tag);

    const std::vector<std::string> pieces = columns(amounts);
    // Holds how many column widths the next amount stands from the right edge: "5|10|20" starts at
    // 2, so 5 is placed two widths in, 10 one width in and 20 on the edge.
    auto separators = static_cast<float>(std::count(amounts.begin(), amounts.end(), '|'));
    for (const std::string& piece : pieces) {
        OVLabel* amount = makeLabel(piece, size, fontFile, true);
        if (amount == nullptr) continue;
        amount->setPosition(width - columnWidth * separators, y);
        addChild(amount, 0, tag);
        separators -= 1;
    }
}

int GWPayTable::findBestVerticalFitFontSize(float height, float spacing, int count, float step, float startSize) {
    // The negated comparisons also turn away NaN, and a zero step would keep the loop below from
    // ending.
    if (!(height > 0) || spacing < 0 || count <= 0 || step == 0 || !(startSize > 1)) return 0;
    step = std::abs(step);
    for (float start = startSize; start > 0; start -= step) {
        const int size = GameFonts::scaledFontSize(start);
        // There is one gap fewer than lines, so one spacing is taken off: 4 lines of size 20 with
        // spacing 5 need (5 + 20) * 4 - 5 = 95. The scaled size is tested and returned, while the
        // steps run over the unscaled one.
        if ((spacing + static_cast<float>(size)) * static_cast<float>(count) - spacing <= height) return size;
    }
    return 0;
}

void GWPayTable::setPaylines(const std::vector<GWPayTablePayline>& paylines, float columnWidth, float lineSpacing,
                             float maxFontSize, const char* fontFile) {
    if (paylines.empty() || fontFile == nullptr) return;
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    const auto rows = static_cast<int>(paylines.size());
    const float nameWidth = width - 5 * columnWidth;
    const int size = findBestVerticalFitFontSize(height, 0, rows, 0.25f, maxFontSize);
    // One row has no gap to share; it sits at the top like the first of many.
    const float gap =
        rows > 1 ? (height - static_cast<float>(size) * static_cast<float>(rows)) / static_cast<float>(rows - 1) : 0;
    // The font was fitted without spacing, and the height left over is shared out as gaps: height
    // 100 with five rows of size 16 leaves 20, so each of the four gaps is 5 and the pitch at line
    // spacing 1 is 21.
    const float pitch = (static_cast<float>(size) + gap) * lineSpacing;
    for (int row = 0; row < rows; ++row) {
        const GWPayTablePayline& payline = paylines[static_cast<size_t>(row)];
        const float y = height - 2 * static_cast<float>(row) * pitch;
        if (OVLabel* name = makeLabel(payline.getName(), size, fontFile, false)) {
            name->setMaxWidth(nameWidth);
            name->setPosition(0, y);
            namesNode->addChild(name, 0, row);
        }
        const int amounts = payline.numberOfAmounts();
        for (int j = 0; j < amounts; ++j) {
            OVLabel* amount = makeLabel(std::to_string(payline.getAmount(j)), size, fontFile, true);
            if (amount == nullptr) continue;
            // Lists are aligned on their last amount: with five, the first stands four column
            // widths from the right edge and the last on it, while a shorter list leaves the left
            // columns free.
            amount->setPosition(width - columnWidth * static_cast<float>(amounts - j - 1), y);
            addChild(amount, 0, row);
        }
    }
}

// Any other node added straight to the table would also be returned here, and so be dimmed and
// recoloured with the rows.
std::vector<engine::Node*> GWPayTable::rowLabels() const {
    std::vector<engine::Node*> labels;
    for (engine::Node* child : getChildren())
        if (child != namesNode) labels.push_back(child);
    for (engine::Node* child : namesNode->getChildren())
        labels.push_back(child);
    return labels;
}

// A tag that no row carries dims the whole table.
void GWPayTable::highlightOnlyOption(int tag) {
    for (engine::Node* label : rowLabels()) {
        const bool highlighted = label->getTag() == tag;
        // The cast keeps only the low eight bits, so the dimmed opacity has to lie within 0 to
        // 255; 256 would become 0.
        label->setOpacity(highlighted ? 255 : static_cast<std::uint8_t>(dimmedOpacity));
        label->setColor(highlighted ? highlightColour : normalColour);
    }
}

void GWPayTable::unhighlightAll() {
    for (engine::Node* label : rowLabels()) {
        label->setOpacity(255);
        label->setColor(normalColour);
    }
}
