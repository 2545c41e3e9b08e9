/*
 * Opens a modal box in two stages: open() copies texts and button data into a holder and puts an
 * overlay above the scene, then a queued doShow() builds the panel, texts and button row on that
 * overlay. Holder and overlay point at each other, and finish() cuts both links and drops the
 * holder's reference to itself. A button press, the close button, the back key and the overlay's
 * leaving its scene all lead to finish(), whose second run changes nothing.
 */
#include "widgets/GWMessageBox.h"

#include "engine/actions/InstantActions.h"
#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "framework/GameFonts.h"
#include "platform/GWSceneHelpers.h"
#include "platform/LocalizedString.h"
#include "platform/GWScreenSize.h"
#include "platform/OVUtilities.h"
#include "widgets/GWButton.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/OVLabel.h"
#include "widgets/KeyboardFocus.h"

#include <algorithm>
#include <climits>

// Moves only in overlayEntered() and overlayExited(), so a box whose overlay has not entered a
// scene is not counted.
int GWMessageBox::m_Count = 0;

// The overlay tells its box when it enters and leaves a scene, so the open count cannot stick.
class GWMessageBoxOverlay : public OVBlockLayerColor {
public:
    static GWMessageBoxOverlay* create(GWMessageBox* box, const engine::Color4B& colour, float width, float height) {
        GWMessageBoxOverlay* overlay = engine::createAutoreleased<GWMessageBoxOverlay>(colour, width, height, true);
        // Set before open() adds the overlay to the scene, because onEnter() reports through this
        // pointer.
        if (overlay) overlay->box = box;
        return overlay;
    }

    void onEnter() override {
        OVBlockLayerColor::onEnter();
        if (box) box->overlayEntered();
    }
    void onExit() override {
        // overlayExited() clears `box` through finish() and may drop the last reference to the
        // holder, so nothing here uses the pointer after this call.
        if (box) box->overlayExited();
        OVBlockLayerColor::onExit();
    }

    // Cleared when the box finishes, so late calls through the overlay reach nothing.
    GWMessageBox* box = nullptr;
};

namespace {

constexpr int Z_ABOVE_HIGHEST = 10;
// The largest order that can still be raised by Z_ABOVE_HIGHEST without overflow; above it open()
// uses INT_MAX.
constexpr int Z_ROOM = INT_MAX - Z_ABOVE_HIGHEST;

const engine::Color4B OVERLAY_COLOUR(0, 0, 0, 128);
const engine::Color4B PANEL_COLOUR(255, 255, 255, 255);
const engine::Color4B TEXT_GREY(92, 92, 92, 255);
const engine::Color4B WHITE(255, 255, 255, 255);

// Cut to the capacity without splitting a UTF-8 character.
std::string bounded(const char* text, std::size_t capacity) {
    if (text == nullptr) return {};
    std::string copy(text);
    if (copy.size() <= capacity) return copy;
    std::size_t end = capacity;
    // copy[end] is the first byte to be cut. While it is a continuation byte, the cut would fall
    // inside a character, so it moves back to the lead byte: "abcé" is 5 bytes, and with a
    // capacity of 4 `end` goes from 4 to 3, leaving "abc".
    while (end > 0 && (static_cast<unsigned char>(copy[end]) & 0xC0) == 0x80)
        --end;
    copy.resize(end);
    return copy;
}

// The scene manager's scene; the engine's running scene when the manager has shown none.
engine::Node* currentScene() {
    if (GWScene* scene = GWSceneManager::sharedSceneManager()->currentScene()) return scene;
    return engine::Stage::getInstance().getRunningScene();
}

// A sprite whose texture rectangle spans `width`, repeating the picture across it.
engine::Sprite* repeatedAcross(const char* fileName, float width) {
    engine::Sprite* sprite = engine::Sprite::createOrEmpty(fileName);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setTextureRect(engine::Rect(0, 0, width, sprite->getContentSize().height));
    return sprite;
}

OVLabel* centredLabel(const std::string& text, const std::string& font, float size) {
    return OVLabel::createWithTTF(text, font, static_cast<float>(GameFonts::scaledFontSize(size)), engine::Size(),
                                  engine::TextHAlign::Center, engine::TextVAlign::Top);
}

// Null counts as height 0, so an absent subtitle or message takes no room in the layout sums of
// doShow().
float heightOf(const engine::Node* node) { return node ? node->getContentSize().height : 0.f; }

}  // namespace

GWMessageBox* GWMessageBox::open(const char* title, const char* subtitle, const char* message, const char* image,
                                 const char* buttonImage, bool showCloseButton,
                                 const std::vector<const GWMessageBoxButtonInfo*>& buttons) {
    engine::Node* scene = currentScene();
    if (scene == nullptr) return nullptr;
    GWMessageBox* box = create();
    if (box == nullptr) return nullptr;
    // Callers write their texts in English or as keys; both are shown in the player's language.
    box->title = bounded(LocalizedString(title), TITLE_CAPACITY);
    box->subtitle = bounded(LocalizedString(subtitle), TEXT_CAPACITY);
    box->message = bounded(LocalizedString(message), TEXT_CAPACITY);
    box->image = bounded(image, TEXT_CAPACITY);
    // An empty name stands for the default picture in doShow(), and only then can a button get the
    // faded picture.
    box->buttonImage = OVUtilities::trimString(buttonImage ? buttonImage : "");

    const engine::Size window = engine::Stage::getInstance().getWinSize();
    GWMessageBoxOverlay* overlay = GWMessageBoxOverlay::create(box, OVERLAY_COLOUR, window.width, window.height);
    // This return comes before retain(), so the autoreleased holder needs no clean-up here.
    if (overlay == nullptr) return nullptr;
    // The box is held by nobody else: it keeps itself until it closes.
    box->retain();
    // Marks the reference just taken; finish() releases it only while this is set, hence once.
    box->holding = true;
    box->overlay = overlay;
    const int highest = GWHelperFunctions::getHighestZOrder(scene);
    scene->addChild(overlay, highest > Z_ROOM ? INT_MAX : highest + Z_ABOVE_HIGHEST);
    // The box is modal for keys too; the back key does what its close button does, where it has one.
    if (KeyboardFocus* keys = KeyboardFocus::attach(overlay, true); keys && showCloseButton)
        keys->setBackAction([overlay] {
            if (overlay->box) overlay->box->close();
        });

    if (buttons.empty() || buttons.front() == nullptr) {
        box->addButton(DEFAULT_BUTTON_TEXT, nullptr, false);
    } else {
        for (const GWMessageBoxButtonInfo* info : buttons) {
            if (info == nullptr) break;
            box->addButton(info->text, info->callback, info->faded);
        }
    }

    // The panel is built next frame, once the overlay is in the scene; the call finds the box through
    // the overlay so it does nothing for a box already closed.
    const int count = box->numberOfButtons();
    overlay->runAction(engine::CallFunc::create([overlay, count, showCloseButton] {
        if (overlay->box) overlay->box->doShow(count, showCloseButton);
    }));
    return box;
}

// The three vectors grow together, so one index fits them all. The text is copied and the callback
// referenced, so the caller's GWMessageBoxButtonInfo is not needed once open() returns.
void GWMessageBox::addButton(const char* text, engine::CallFunc* callback, bool faded) {
    buttonLabels.emplace_back(text ? LocalizedString(text) : "");
    buttonCallbacks.emplace_back(callback);
    buttonFaded.push_back(faded);
}

void GWMessageBox::overlayEntered() {
    // `counted` pairs each increment with a single decrement, even if the overlay enters twice
    // without leaving.
    if (counted) return;
    counted = true;
    ++m_Count;
}

void GWMessageBox::overlayExited() {
    if (counted) {
        counted = false;
        --m_Count;
    }
    // Leaving a scene is final: the link to the box is cut here, so adding the same overlay to a
    // scene again would neither count nor show this box.
    finish();
}

// The display nodes belong to the overlay's tree, so their pointers are only forgotten, not
// released. The release comes last because it may destroy this object, and `holding` is cleared
// before it so that a further call cannot release again.
void GWMessageBox::finish() {
    if (overlay) static_cast<GWMessageBoxOverlay*>(overlay)->box = nullptr;
    overlay = nullptr;
    panel = nullptr;
    buttonRow = nullptr;
    closeButton = nullptr;
    if (holding) {
        holding = false;
        release();
    }
}

void GWMessageBox::close() {
    if (overlay == nullptr) return;
    // Removing the overlay can reach finish() through onExit() and give up the holder's own
    // reference; without `keep` the finish() below could run on a destroyed box.
    engine::RefPtr<GWMessageBox> keep(this);
    // Leaving the scene runs overlayExited; an overlay that never entered is finished here.
    overlay->removeFromParent(true);
    finish();
}

void GWMessageBox::buttonPressed(engine::Node*, int index) {
    // A null overlay means the box has closed, so a second press in the same moment runs no
    // callback.
    if (overlay == nullptr || index < 0 || index >= numberOfButtons()) return;
    engine::RefPtr<GWMessageBox> keep(this);
    // If the callback closes the box itself, `keep` holds the box through the call and the close()
    // below returns at once.
    const engine::RefPtr<engine::CallFunc> callback = buttonCallbacks[index];
    if (callback) callback->execute();
    close();
}

// Gives the buttons in child order. A button that doShow() could not create is absent, so a
// position here may differ from the index used by getButtonLabel().
std::vector<GWButton*> GWMessageBox::getButtons() const {
    std::vector<GWButton*> buttons;
    if (buttonRow == nullptr) return buttons;
    for (engine::Node* child : buttonRow->getChildren())
        if (auto* button = dynamic_cast<GWButton*>(child)) buttons.push_back(button);
    return buttons;
}

void GWMessageBox::doShow(int count, bool showCloseButton) {
    if (overlay == nullptr) return;
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    const float W = window.width;
    const float H = window.height;
    const std::string picture = buttonImage.empty() ? DEFAULT_BUTTON_IMAGE : buttonImage;

    if (engine::Sprite* logo = engine::Sprite::create("dunmoorWhiteCornerLogo.png")) {
        logo->setAnchorPoint(engine::Vec2(0, 0));
        logo->setPosition(GWHelperFunctions::dynamicSize(15), GWHelperFunctions::dynamicSize(15));
        overlay->addChild(logo);
    }

    // The height is provisional: the final one depends on text and picture sizes and is set
    // further down. With the anchor in the middle, the panel stays centred on the window when it
    // is resized.
    panel = engine::ColorLayer::create(PANEL_COLOUR, W, 0.7f * H);
    panel->setIgnoreAnchorForPosition(false);
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setPosition(0.5f * W, 0.5f * H);
    overlay->addChild(panel);

    engine::Sprite* topFrame = repeatedAcross("popUpTopFrameRepeat.png", W);
    panel->addChild(topFrame);
    const engine::Size top = topFrame->getContentSize();

    engine::Sprite* nameZone = engine::Sprite::createOrEmpty("popUpNameZone.png");
    nameZone->setPosition(0.5f * top.width, 0.575f * top.height);
    topFrame->addChild(nameZone);
    const engine::Size zone = nameZone->getContentSize();

    if (OVLabel* titleLabel = centredLabel(title, GameFonts::headerFont(), 65)) {
        titleLabel->setMaxWidth(0.75f * zone.width);
        titleLabel->setTextColor(WHITE);
        titleLabel->setPosition(0.5f * zone.width, 0.525f * zone.height);
        nameZone->addChild(titleLabel);
    }

    // open() ties the back key to the same flag, so a box without this button does not react to
    // that key by closing.
    if (showCloseButton) {
        // Closing runs no button callback.
        closeButton = GWButton::create(engine::CallFunc::create([this] { close(); }), "popUpCloseButton.png", "");
        if (closeButton) {
            closeButton->setPosition(0.95f * top.width, 0.575f * top.height);
            topFrame->addChild(closeButton);
        }
    }

    engine::Sprite* bottomFrame = repeatedAcross("popUpBottomFrameRepeat.png", W);
    // Hangs from the panel's bottom edge by its top left corner. That edge is y = 0 whatever the
    // panel's height, so unlike the top frame it can be placed before the panel is sized.
    bottomFrame->setAnchorPoint(engine::Vec2(0, 1));
    bottomFrame->setPosition(0, 0);
    panel->addChild(bottomFrame);

    // A picture that cannot be loaded leaves null, and the layout is then the same as for a box
    // without one.
    engine::Sprite* imageSprite = image.empty() ? nullptr : engine::Sprite::create(image);
    float minimumHeight = 0;
    if (imageSprite) {
        panel->addChild(imageSprite);
        minimumHeight = heightOf(imageSprite) + zone.height;
    }

    OVLabel* messageLabel = centredLabel(message, GameFonts::defaultFont(), 46);
    if (messageLabel) {
        // The width limits of both texts are set before their heights are read below, because the
        // panel is sized from those heights.
        messageLabel->setMaxLineWidth(0.8f * W);
        messageLabel->setTextColor(TEXT_GREY);
        panel->addChild(messageLabel);
    }
    OVLabel* subtitleLabel = subtitle.empty() ? nullptr : centredLabel(subtitle, GameFonts::headerFont(), 72);
    if (subtitleLabel) {
        subtitleLabel->setMaxWidth(0.6f * W);
        subtitleLabel->setTextColor(TEXT_GREY);
        panel->addChild(subtitleLabel);
    }

    const float messageHeight = heightOf(messageLabel);
    const float subtitleHeight = heightOf(subtitleLabel);
    // The extra quarter of the subtitle's height is the gap between the texts: a subtitle of 80
    // and a message of 200 give 100 + 200 = 300, with a gap of 20.
    const float textBlock = subtitleLabel ? 1.25f * subtitleHeight + messageHeight : messageHeight;
    // The taller of texts and picture decides, each with the name zone's height added: a text
    // block of 300, a picture of 350 and a zone of 100 give max(400, 450) = 450.
    panel->setContentSize(engine::Size(W, std::max(textBlock + zone.height, minimumHeight)));
    const engine::Size panelSize = panel->getContentSize();
    // The lower quarter of the frame overlaps the panel and the rest rises above it. This has to
    // follow the sizing, as it uses the final height.
    topFrame->setPosition(0, panelSize.height - 0.25f * top.height);

    const float cx = 0.5f * panelSize.width;
    const float cy = 0.5f * panelSize.height;
    // A picture moves the text right to make room: on a panel 1000 wide the text is centred at 600
    // and the picture at 200; without a picture the text is at 500.
    const float textX = imageSprite ? cx + 0.1f * panelSize.width : cx;
    if (imageSprite) imageSprite->setPosition(cx - 0.3f * panelSize.width, cy);
    if (subtitleLabel) {
        // Puts the subtitle at the top of the block and the message at its bottom. For 80, 200 and
        // a block of 300 the centres are cy + 110 and cy - 50, so the subtitle spans +150 to +70
        // and the message +50 to -150.
        subtitleLabel->setPosition(textX, cy + (textBlock - subtitleHeight) / 2);
        if (messageLabel) messageLabel->setPosition(textX, cy - (textBlock - messageHeight) / 2);
    } else if (messageLabel) {
        messageLabel->setPosition(textX, cy);
    }

    // Created empty, since its size is known only after the buttons have been made and measured.
    buttonRow = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), 0, 0);
    buttonRow->setIgnoreAnchorForPosition(false);
    buttonRow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    buttonRow->setPosition(0.5f * W, 0.5f * heightOf(bottomFrame));
    bottomFrame->addChild(buttonRow);

    std::vector<GWButton*> buttons;
    float totalWidth = 0;
    float tallest = 0;
    for (int i = 0; i < count && i < numberOfButtons(); ++i) {
        // A custom button picture overrides the faded look, because there is a faded version of
        // the default picture only.
        const bool faded = buttonFaded[i] && buttonImage.empty();
        // Captures the index into the data vectors, so a press finds its own callback even when an
        // earlier button was skipped.
        GWButton* button = GWButton::create(engine::CallFunc::create([this, i] { buttonPressed(nullptr, i); }),
                                            faded ? FADED_BUTTON_IMAGE : picture, "");
        // A skipped button adds no width and is not in `buttons`, so the row closes up without a
        // gap.
        if (button == nullptr) continue;
        button->setSwallowsTouches(true);
        buttonRow->addChild(button);
        const engine::Size size = button->getButtonSize();
        if (OVLabel* label = centredLabel(buttonLabels[i], GameFonts::buttonFont(), 35)) {
            label->setMaxWidth(0.9f * size.width);
            label->setTextColor(WHITE);
            // The button's picture is centred on its origin, so this is just above the middle of
            // the face.
            label->setPosition(0, 0.05f * size.height);
            label->enableShadow(engine::Color4B(0, 0, 0, 128), engine::Vec2(2, -2), 1);
            button->addChild(label);
        }
        totalWidth += size.width;
        tallest = std::max(tallest, size.height);
        buttons.push_back(button);
    }

    const float spacing = OVUtilities::scaleValue(10);
    // One gap on each side of every button, shared between neighbours: two buttons of 300 with a
    // spacing of 10 give 600 + 30 = 630, with centres at 160 and 470.
    const float rowWidth = totalWidth + spacing * float(buttons.size() + 1);
    buttonRow->setContentSize(engine::Size(rowWidth, tallest));
    float x = spacing;
    for (GWButton* button : buttons) {
        const float width = button->getButtonSize().width;
        button->setPosition(x + width / 2, tallest / 2);
        x += width + spacing;
    }
    // Only shrinks, and by the same factor in both directions: a row of 1250 in a window of 1000
    // is scaled to 0.8. The middle anchor keeps it centred.
    if (rowWidth > W) buttonRow->setScale(W / rowWidth);
}
