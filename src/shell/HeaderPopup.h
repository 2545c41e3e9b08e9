// The frame every full-screen popup shares: a dimmed backdrop that blocks touches, a white body
// across the window with decorated top and bottom edges, a title plate with a close button, one
// vertically scrolling region per tab (one without tabs) and an optional tab row. The opener places
// the popup at the window's centre; derived popups fill the regions. It saves nothing.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class ColorLayer;
class ScrollView;
class Sprite;
}  // namespace engine
class OVLabel;

class HeaderPopup : public engine::Node {
public:
    static HeaderPopup* create();
    ~HeaderPopup() override;

    void onEnter() override;
    // Lowers the open count and forgets the regions (they stay children until the popup goes).
    void onExit() override;
    // Builds the frame with its first region.
    bool init() override;
    // Removes the popup, then reports the current scene's name as the screen.
    virtual void onCloseButtonPressed();

    // Shows the name and reports "Popup Opened: <name>" ("DEFAULT" when empty), then the screen name.
    void setTitle(const char* name);
    const char* getPopupName() const { return popupName.c_str(); }

    // Resizes the body to (window width, height) and every region and its content to the part of it
    // below the tab row.
    void setHeight(float height);
    void addScrollingRegion();
    // Measures the tab row's height; call before addTab.
    void useTabbedUI();
    // The first tab replaces the region init made.
    void addTab(const char* text, const char* iconFile);
    // Ignored for an index that names no tab.
    void setTab(int index);

    // Popups that are on screen now: raised when one enters, lowered when it leaves, so a scene torn
    // down with a popup open cannot leave it raised.
    static int getCount() { return m_Count; }

    std::string popupName;
    OVLabel* titleLabel = nullptr;
    engine::Sprite* nameZone = nullptr;
    engine::Sprite* topFrame = nullptr;
    engine::Sprite* bottomFrame = nullptr;
    engine::ColorLayer* body = nullptr;
    engine::Node* tabBar = nullptr;
    std::vector<engine::ScrollView*> scrollRegions;
    std::vector<engine::Node*> regionContents;
    float tabHeight = 0;
    int selectedTab = 0;

protected:
    // Removes the popup with clean-up. It is freed at the end of the frame, so a handler of one of its
    // own buttons may call this.
    void removeWithCleanup();
    // The content node of region `index`, or null.
    engine::Node* regionContent(std::size_t index) const;

private:
    void layoutTabs();
    void colourTabs();

    bool counted = false;
    static int m_Count;
};
