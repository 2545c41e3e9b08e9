/*
 * Shows the player's progress as six caption and value lines over a faint picture of the next
 * table. Figures come from GWUserData and table facts from MainMenuView, all read once in init, so
 * an open popup does not follow later changes. Lines are laid from the bottom up, and their total
 * then sets the popup's height and the picture's centre.
 */
#include "shell/HeaderPopupStats.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/scene/Sprite.h"
#include "framework/GameFonts.h"
#include "platform/GWNumberFormat.h"
#include "platform/GWShaders.h"
#include "platform/LocalizedString.h"
#include "shell/GWUserData.h"
#include "shell/MainMenuView.h"
#include "widgets/OVLabel.h"

#include <cstdint>
#include <string>

namespace {

// About 28 % of the full 255.
constexpr std::uint8_t WATERMARK_OPACITY = 72;

// The formatter writes into a local buffer; returning std::string copies the text out before the
// buffer goes.
std::string money(long long value) {
    char text[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    GWHelperFunctions::makeMoneyString(value, text);
    return text;
}

std::string number(long long value) {
    char text[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    GWHelperFunctions::makeNumberString(value, text);
    return text;
}

// Captions and values both pass through LocalizedString. The anchor sets which way the text grows
// from its position: (0, 0) to the right, (1, 0) to the left.
OVLabel* makeLabel(const std::string& text, const engine::Vec2& anchor) {
    OVLabel* label =
        OVLabel::createWithTTF(LocalizedString(text.c_str()), GameFonts::defaultFont(), GameFonts::scaledFontSize(35),
                               engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label != nullptr) {
        label->setTextColor(engine::Color4B(0, 0, 0, 255));
        label->setAnchorPoint(anchor);
    }
    return label;
}

// The next table's picture drawn through the shadow shader; null when all tables are unlocked.
engine::Sprite* makeNextTablePicture() {
    const std::string file = MainMenuView::getNextUnlockedTableFileName();
    engine::Sprite* picture = file.empty() ? nullptr : engine::Sprite::create(file);
    if (picture == nullptr) {
        return nullptr;
    }
    picture->setScale(1.25f);
    // A light watermark: at full strength the silhouette would hide the black figures over it.
    picture->setOpacity(WATERMARK_OPACITY);
    engine::ShaderProgram* shadow = engine::ShaderProgram::create(engine::shaders::kPositionTextureColorVertex,
                                                                  engine::shaders::kPositionTextureColorFragment);
    // The shader is attached only once it has loaded; otherwise the picture keeps its normal one
    // and appears as a faint image in its own colours.
    if (shadow != nullptr && GWHelperFunctions::loadShader("Shadow.fsh", shadow)) {
        picture->setShaderProgram(shadow);
    }
    return picture;
}

}  // namespace

HeaderPopupStats* HeaderPopupStats::create() { return engine::createAutoreleased<HeaderPopupStats>(); }

bool HeaderPopupStats::init() {
    if (!HeaderPopup::init()) {
        return false;
    }
    setTitle(LocalizedString("Stats"));
    engine::Node* content = regionContent(0);
    if (content == nullptr) {
        return false;
    }
    // Added before the labels so that they are drawn over it. Its position has to wait until the
    // height is known.
    engine::Sprite* picture = makeNextTablePicture();
    if (picture != nullptr) {
        content->addChild(picture);
    }

    const GWUserData* data = GWUserData::sharedUserData();
    // An empty file name means that no table is left to unlock, so the chips needed are asked for
    // only when there is a next table.
    const std::string nextTable = MainMenuView::getNextUnlockedTableFileName().empty()
                                      ? std::string("All tables unlocked")
                                      : money(MainMenuView::getChipsNeededForNextTable());
    // The first entry becomes the lowest line and the chip total the top one, since y grows with
    // each pass.
    const std::pair<const char*, std::string> lines[] = {
        {"Chips needed to unlock next table:", nextTable},
        {"Chips won at tables:", money(data->tableChips)},
        {"Current table unlocked:", MainMenuView::getCurrentUnlockedTableName()},
        {"Chips won in minigames:", money(data->miniChips)},
        {"Tickets won in minigames:", number(data->miniTickets)},
        {"Current chip total:", money(data->chips)},
    };
    const float width = content->getContentSize().width;
    const float plateHeight = nameZone->getContentSize().height;
    float y = 0.333f * plateHeight;
    for (const auto& [caption, value] : lines) {
        OVLabel* captionLabel = makeLabel(caption, engine::Vec2(0, 0));
        OVLabel* valueLabel = makeLabel(value, engine::Vec2(1, 0));
        if (captionLabel == nullptr || valueLabel == nullptr) {
            return false;
        }
        // Both edges keep a margin of 5 %: on a content 1000 wide, captions start at 50 and values
        // end at 950.
        captionLabel->setPosition(width * 0.05f, y);
        valueLabel->setPosition(width * 0.95f, y);
        content->addChild(captionLabel);
        content->addChild(valueLabel);
        // With a plate of 90 and labels 40 high, y starts near 30 and rises by 48 six times to
        // about 318; the top margin then makes the height about 348.
        y += 1.2f * valueLabel->getContentSize().height;
    }
    const float height = y + 0.333f * plateHeight;
    setHeight(height);
    if (picture != nullptr) {
        picture->setPosition(width / 2, height / 2);
    }
    return true;
}
