/*
 * Builds a popup's node tree and keeps its tabs, regions and size in step. init hangs the visible
 * parts from a backdrop: the body on it, then the tab bar, both frame edges and the regions on the
 * body, with the title plate and close button inside the top edge. Region i belongs to tab i, and
 * selectedTab picks the one shown. For a tabbed popup useTabbedUI must run first, because
 * tabHeight goes into the size of the regions that addTab makes. Closing, by button or back key,
 * ends in removeWithCleanup.
 */
#include "shell/HeaderPopup.h"

#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageButton.h"
#include "engine/ui/ScrollView.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "framework/GameFonts.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"
#include "shell/GWPlatformCalls.h"
#include "widgets/GWButton.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/OVLabel.h"

#include <cstdio>

// One count for all popups, derived ones included. A popup changes it together with its own
// `counted` flag, so it adds at most one.
int HeaderPopup::m_Count = 0;

namespace {

// Keys for finding a tab's parts again: the colour layer is a child of the tab, the icon and label
// are children of the colour layer. The tab's own tag is its index instead.
constexpr int TAB_COLOUR_TAG = 101;
constexpr int TAB_ICON_TAG = 102;
constexpr int TAB_LABEL_TAG = 103;

engine::Size windowSize() { return engine::Stage::getInstance().getWinSize(); }

// A sprite whose picture repeats across the window's width.
// Share of the bottom frame picture, from its top, that is plain white above the gold trim.
constexpr float BOTTOM_FRAME_WHITE_SHARE = 0.78f;

// Widens the texture rectangle to the window's width and keeps the picture's height. Null when the
// picture gives no sprite; init checks for that.
engine::Sprite* makeFrameEdge(const char* picture) {
    engine::Sprite* edge = engine::Sprite::create(picture);
    if (edge != nullptr) {
        edge->setTextureRect(engine::Rect(0, 0, windowSize().width, edge->getContentSize().height));
    }
    return edge;
}

}  // namespace

HeaderPopup* HeaderPopup::create() { return engine::createAutoreleased<HeaderPopup>(); }

HeaderPopup::~HeaderPopup() {
    // Still true here only if the popup is destroyed without onExit having run; the count is then
    // lowered here instead.
    if (counted) {
        --m_Count;
    }
}

void HeaderPopup::onEnter() {
    engine::Node::onEnter();
    // A second enter without an exit in between must not count the popup twice.
    if (!counted) {
        counted = true;
        ++m_Count;
    }
}

void HeaderPopup::onExit() {
    if (counted) {
        counted = false;
        --m_Count;
    }
    // Both lists hold plain pointers, and the nodes belong to the tree. Once they are cleared
    // regionContent returns null and setHeight finds no region to resize.
    scrollRegions.clear();
    regionContents.clear();
    engine::Node::onExit();
}

bool HeaderPopup::init() {
    if (!engine::Node::init()) {
        return false;
    }
    const engine::Size window = windowSize();
    OVBlockLayerColor* backdrop = OVBlockLayerColor::create(engine::Color4B(0, 0, 0, 128), window.width, window.height);
    // The body starts at 70% of the window's height; setHeight can change that later.
    body = engine::ColorLayer::create(engine::Color4B(255, 255, 255, 255), window.width, window.height * 0.7f);
    topFrame = makeFrameEdge("popUpTopFrameRepeat.png");
    bottomFrame = makeFrameEdge("popUpBottomFrameRepeat.png");
    nameZone = engine::Sprite::create("popUpNameZone.png");
    titleLabel = OVLabel::createWithTTF("Popup", GameFonts::headerFont(), GameFonts::scaledFontSize(65), engine::Size(),
                                        engine::TextHAlign::Center, engine::TextVAlign::Top);
    GWButton* close =
        GWButton::create(engine::CallFunc::create([this] { onCloseButtonPressed(); }), "popUpCloseButton.png", "");
    tabBar = engine::Node::create();
    // The parts are checked together before the first is attached, so the code below and the other
    // methods use these pointers without checking again.
    if (backdrop == nullptr || body == nullptr || topFrame == nullptr || bottomFrame == nullptr ||
        nameZone == nullptr || titleLabel == nullptr || close == nullptr || tabBar == nullptr) {
        return false;
    }

    // Layers place their corner by default; these two are centred.
    backdrop->setIgnoreAnchorForPosition(false);
    backdrop->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The backdrop keeps position zero, so its centred anchor puts its middle on the popup's own
    // origin. That is why the popup itself has to stand at the window's centre.
    addChild(backdrop);
    if (engine::Sprite* logo = engine::Sprite::create("dunmoorWhiteCornerLogo.png")) {
        logo->setAnchorPoint(engine::Vec2(0, 0));
        logo->setPosition(GWHelperFunctions::dynamicSize(15), GWHelperFunctions::dynamicSize(15));
        backdrop->addChild(logo);
    }

    body->setIgnoreAnchorForPosition(false);
    body->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Measured from the backdrop's lower left corner. The backdrop is as large as the window, so
    // half the window is its middle.
    body->setPosition(window.width / 2, window.height / 2);
    backdrop->addChild(body);
    // The bar's origin lies on the body's top edge, and the tabs, anchored at their top left, hang
    // down from it into the body.
    tabBar->setPosition(0, body->getContentSize().height);
    body->addChild(tabBar);

    const engine::Size frame = topFrame->getContentSize();
    topFrame->setAnchorPoint(engine::Vec2(0, 0));
    // The lowest quarter of the frame overlaps the body. With a body 700 high and a frame 100 high
    // the frame starts at 675. setHeight repeats this sum and must be changed along with it.
    topFrame->setPosition(0, body->getContentSize().height - frame.height * 0.25f);
    body->addChild(topFrame);

    const engine::Size plate = nameZone->getContentSize();
    nameZone->setPosition(frame.width * 0.5f, frame.height * 0.575f);
    topFrame->addChild(nameZone);
    titleLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    // The text gets three quarters of the plate's width, which keeps a long title off the plate's
    // ends.
    titleLabel->setMaxWidth(plate.width * 0.75f);
    titleLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    titleLabel->setPosition(plate.width * 0.5f, plate.height * 0.525f);
    nameZone->addChild(titleLabel);

    close->setScale(1.5f);
    close->setPosition(frame.width * 0.95f, frame.height * 0.575f);
    topFrame->addChild(close);
    // Modal for keys as for touches; the back key closes the popup as its close button does.
    KeyboardFocus* keys = KeyboardFocus::attach(this, true);
    if (keys == nullptr) return false;
    keys->setBackAction([this] { onCloseButtonPressed(); });

    // The frame's picture is white down to its trim: that part lies inside the body, behind the
    // content, so the trim starts right at the body's bottom edge.
    bottomFrame->setAnchorPoint(engine::Vec2(0, 1));
    // The anchor is the picture's top left corner. For a picture 100 high the top lies at 78, so
    // the white fills 78 down to 0 and the trim runs from 0 to -22, below the body. The position
    // counts from the body's bottom edge, so setHeight need not move it.
    bottomFrame->setPosition(0, BOTTOM_FRAME_WHITE_SHARE * bottomFrame->getContentSize().height);
    body->addChild(bottomFrame);

    // addScrollingRegion reads both values: the height for the region's size, the selection for
    // its visibility. They must be set before the call.
    tabHeight = 0;
    selectedTab = 0;
    addScrollingRegion();
    return true;
}

void HeaderPopup::onCloseButtonPressed() {
    // Removal comes first, yet the object outlives this call, so an override may go on working
    // after calling this one.
    removeWithCleanup();
    if (GWScene* scene = GWSceneManager::sharedSceneManager()->currentScene()) {
        GWHelperFunctions::trackScreen(scene->getSceneName());
    }
}

void HeaderPopup::removeWithCleanup() {
    // The extra reference is handed to the autorelease pool. Without it removeFromParent could
    // drop the last reference and free the popup while the handler of its own button is still
    // running.
    retain();
    autorelease();
    removeFromParent(true);
}

// Needs a successful init, since titleLabel is used unchecked. A null name counts as empty.
void HeaderPopup::setTitle(const char* name) {
    popupName = name != nullptr ? name : "";
    // Shown in the player's language; analytics keep the name as given.
    titleLabel->setString(LocalizedString(popupName.c_str()));
    char event[512];
    // snprintf cuts a long name so that the event fits its 512 bytes, terminator included.
    std::snprintf(event, sizeof event, "Popup Opened: %s", popupName.empty() ? "DEFAULT" : popupName.c_str());
    GWHelperFunctions::trackEvent(event);
    // The screen gets the plain name, so an empty one is passed on as empty here, not as
    // "DEFAULT".
    GWHelperFunctions::trackScreen(popupName.c_str());
}

// Moves what depends on the body's top edge and resizes the regions, but does not reposition what
// a region's content holds. Rows placed from the top of a page must therefore be added after this
// call; rows placed from the bottom may come before it.
void HeaderPopup::setHeight(float height) {
    const float width = windowSize().width;
    body->setContentSize(engine::Size(width, height));
    // The regions stay below the tab row, as addScrollingRegion made them.
    const engine::Size regionSize(width, height - tabHeight);
    // With height 600 and a tab row of 80, the regions become 520 high and stand on the body's
    // bottom edge, leaving the top 80 to the tabs.
    for (engine::ScrollView* region : scrollRegions) {
        region->setContentSize(regionSize);
        region->setInnerContainerSize(regionSize);
        region->setPosition(width / 2, 0);
    }
    for (engine::Node* content : regionContents) {
        content->setContentSize(regionSize);
        content->setPosition(0, 0);
    }
    // Same quarter overlap as in init. The title plate and close button are children of this frame
    // and move with it.
    topFrame->setPositionY(height - topFrame->getContentSize().height * 0.25f);
    tabBar->setPositionY(height);
}

// Appends one region and its content node under the same index in both lists. If either cannot be
// made, neither list grows, so the indexes keep matching.
void HeaderPopup::addScrollingRegion() {
    const engine::Size size(body->getContentSize().width, body->getContentSize().height - tabHeight);
    engine::ScrollView* region = engine::ScrollView::create();
    engine::Node* content = engine::Node::create();
    if (region == nullptr || content == nullptr) {
        return;
    }
    region->setDirection(engine::ScrollDirection::Vertical);
    region->setInertiaScrollEnabled(true);
    region->setContentSize(size);
    region->setInnerContainerSize(size);
    // Anchored at the middle of its bottom edge and placed at half the width, the region spans the
    // body from its left edge and from y 0 up.
    region->setAnchorPoint(engine::Vec2(0.5f, 0));
    region->setPosition(size.width / 2, 0);
    content->setContentSize(size);
    content->setPosition(0, 0);
    region->addChild(content);
    // The list's size before the push is the new region's index. With selectedTab 0 the first
    // region is visible and the next ones start hidden.
    region->setVisible(scrollRegions.size() == static_cast<std::size_t>(selectedTab));
    body->addChild(region);
    scrollRegions.push_back(region);
    regionContents.push_back(content);
}

engine::Node* HeaderPopup::regionContent(std::size_t index) const {
    return index < regionContents.size() ? regionContents[index] : nullptr;
}

void HeaderPopup::useTabbedUI() {
    // The probe label is measured and never added to the tree. It uses the same font and size as
    // the tab labels, so text 40 high gives a row of 70. If it cannot be made, tabHeight keeps its
    // value.
    if (OVLabel* probe = OVLabel::createWithTTF("Temp", GameFonts::headerFont(), GameFonts::scaledFontSize(38),
                                                engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Top)) {
        tabHeight = probe->getContentSize().height * 1.75f;
    }
}

// Adds a tab and its region together, then lays out the whole row again. Returns with nothing
// added when the button, colour layer or label is missing; a missing icon only leaves the tab
// without one.
void HeaderPopup::addTab(const char* text, const char* iconFile) {
    // The number of tabs before this one is added, so the first gets 0. It equals the index of the
    // region added below.
    const int index = static_cast<int>(tabBar->getChildrenCount());
    engine::ImageButton* tab = engine::ImageButton::create("blank3.png");
    engine::ColorLayer* colour = engine::ColorLayer::create(engine::Color4B(255, 255, 255, 255));
    engine::Sprite* icon = engine::Sprite::create(iconFile != nullptr ? iconFile : "");
    OVLabel* label =
        OVLabel::createWithTTF(text != nullptr ? LocalizedString(text) : "", GameFonts::headerFont(), GameFonts::scaledFontSize(38),
                               engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (tab == nullptr || colour == nullptr || label == nullptr) {
        return;
    }
    tab->setPressedActionEnabled(true);
    tab->setZoomScale(0);
    tab->setAnchorPoint(engine::Vec2(0, 1));
    tab->setTag(index);
    tab->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) {
        // Switches as soon as the finger goes down. The tag read here is the index stored above,
        // and setTab checks its range.
        if (type == engine::TouchEventType::Began) {
            setTab(static_cast<engine::Node*>(sender)->getTag());
        }
    });
    tabBar->addChild(tab);
    colour->setAnchorPoint(engine::Vec2(0, 0));
    tab->addChild(colour, 0, TAB_COLOUR_TAG);
    if (icon != nullptr) {
        colour->addChild(icon, 0, TAB_ICON_TAG);
    }
    label->setTextColor(engine::Color4B(54, 54, 54, 255));
    colour->addChild(label, 0, TAB_LABEL_TAG);

    // init's region was made for a popup without tabs. It is removed with whatever its content
    // holds, so fill region 0 only after the first tab is added. Clearing the lists lets the new
    // region take index 0, at a height that leaves room for the tab row.
    if (index == 0) {
        for (engine::ScrollView* region : scrollRegions) {
            body->removeChild(region, true);
        }
        scrollRegions.clear();
        regionContents.clear();
    }
    addScrollingRegion();
    layoutTabs();
}

// Shares the window's width equally: with 900 and three tabs, each is 300 wide and they start at
// 0, 300 and 600. Each added tab changes the share, so the earlier ones are placed again too.
void HeaderPopup::layoutTabs() {
    const float width = windowSize().width;
    const auto& tabs = tabBar->getChildren();
    const float count = static_cast<float>(tabs.size());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        engine::Node* tab = tabs[i];
        const engine::Size size(width / count, tabHeight);
        tab->setContentSize(size);
        tab->setPosition(width * static_cast<float>(i) / count, 0);
        // The colour layer and label need no null check, because addTab puts no tab in the bar
        // without them. The icon may be missing and counts as width 0.
        engine::Node* colour = tab->getChildByTag(TAB_COLOUR_TAG);
        colour->setContentSize(size);
        engine::Node* icon = colour->getChildByTag(TAB_ICON_TAG);
        engine::Node* label = colour->getChildByTag(TAB_LABEL_TAG);
        const float iconWidth = icon != nullptr ? icon->getContentSize().width : 0;
        const float labelWidth = label->getContentSize().width;
        const float centre = size.width * 0.5f;
        const float y = size.height * 0.35f;
        if (icon != nullptr) {
            // In a tab 300 wide with an icon of 40 and a label of 100, the icon goes to 150 - (4 +
            // 50) = 96 and the label's centre to 150 + 20 = 170. Without an icon the label sits at
            // 150.
            icon->setPosition(centre - (iconWidth * 0.1f + labelWidth * 0.5f), y);
        }
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(centre + iconWidth * 0.5f, y);
    }
    colourTabs();
}

void HeaderPopup::colourTabs() {
    const auto& tabs = tabBar->getChildren();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        engine::Node* colour = tabs[i]->getChildByTag(TAB_COLOUR_TAG);
        // The selected tab is white like the body, so the two look joined. The others alternate
        // between two greys by index, which keeps neighbours apart.
        if (static_cast<int>(i) == selectedTab) {
            colour->setColor(engine::Color3B(255, 255, 255));
        } else if (i % 2 == 1) {
            colour->setColor(engine::Color3B(180, 180, 180));
        } else {
            colour->setColor(engine::Color3B(162, 162, 162));
        }
    }
    // Tabs and regions share their index, so the same comparison shows one region and hides the
    // rest.
    for (std::size_t i = 0; i < scrollRegions.size(); ++i) {
        scrollRegions[i]->setVisible(static_cast<int>(i) == selectedTab);
    }
}

void HeaderPopup::setTab(int index) {
    // Keeps selectedTab a valid tab index. Before the first addTab there are no tabs, so every
    // index is refused.
    if (index < 0 || index >= static_cast<int>(tabBar->getChildrenCount())) {
        return;
    }
    selectedTab = index;
    colourTabs();
}
