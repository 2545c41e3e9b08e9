// The scene-graph node: geometry, transform, colour and opacity, children, life cycle, actions, per-frame
// updates and the draw traversal. It draws nothing itself; Sprite, Label, ColorLayer and friends do.
//
// Sections: creation · geometry · colour/opacity · children · transforms · life cycle · actions and
// updates · drawing.
#pragma once

#include "engine/actions/ActionHandle.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/LinkedList.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Action;
struct ActionRun;
class EventListener;
class Renderer;
class Touch;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // ---- creation
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // ---- geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Normalised: (0,0) bottom-left of the content, (1,1) top-right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    // Anchor times content size; zero when the anchor is ignored for positioning.
    Vec2 getAnchorPointInPoints() const;
    // When set, the anchor takes no part in the transform (layers, scenes).
    virtual void setIgnoreAnchorForPosition(bool ignore);
    bool isIgnoreAnchorForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (uniform scales are the common case).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, positive clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // ---- colour and opacity
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    // Own opacity times the parent's displayed opacity / 255 when the parent cascades, else own.
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    // Off by default: when on, this node's displayed values multiply into its children's.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Recomputes the displayed values from the parent's; subclasses hook here to refresh vertex colours.
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // ---- children
    // Null is ignored; a child that already has a parent, or a running scene, is refused (logged).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Insertion order; drawing sorts by z-order, then insertion.
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // Children in drawing and input priority order: z-order, then insertion order. Kept in order as
    // children come, go and change z, so reading it never sorts. Valid until the children change.
    const std::vector<Node*>& getChildrenInDrawOrder() const { return drawOrder_; }
    // Changes whenever any node anywhere gains, loses or reorders a child, so orders derived from the
    // tree (input priority) can be kept until it moves.
    static std::uint64_t getTreeVersion() { return treeVersion; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    Node* getParent() const { return parent_; }

    // Cleanup stops actions, updates and listeners of the whole removed subtree. A node without a
    // parent (a scene) is still cleaned up.
    void removeFromParent(bool cleanup = true);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    // ---- transforms
    // T(position) · R(rotation) · S(scale) · T(−anchor in points); worked out again only after one of
    // them changed.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle's axis-aligned box in the parent's space.
    Rect getBoundingBox() const;

    // ---- life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions, the update and the listeners of this node and every descendant.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Pauses this node's actions, update and listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }
    // Running and not paused: actions, updates and listeners are live.
    bool isActive() const { return running_ && !paused_; }

    // ---- actions and updates
    // Takes a reference on the action. It first steps in the frame after this one (and only once the
    // node is running), at elapsed 0. Null, or an action already running somewhere, gives an empty handle.
    ActionHandle runAction(Action* action);
    // Safe with a handle of an action that already finished or was stopped.
    void stopAction(ActionHandle handle);
    // Stops the first action (in run order) with this tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    bool isActionRunning(ActionHandle handle) const;
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // update(dt) is called once per frame while the node is active.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    virtual void update(float dt);

    // ---- drawing
    // Skips hidden subtrees; draws negative-z children, then draw(), then the rest. Drawing must not
    // change the tree.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node alone; the base draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

protected:
    // Lets a node whose size is worked out lazily (a label) bring its own size up to date before the
    // anchor or the bounding box is computed from it.
    virtual void refreshContentSize() const {}
    // Notifies the displayed values of the children after this node's changed.
    void propagateDisplayedOpacity();
    void propagateDisplayedColor();

private:
    friend class ActionManager;
    friend class Scheduler;
    friend class EventDispatcher;
    // What those three hold for this node, kept by them, so that cleaning up or destroying a node
    // that has none of it skips their look-ups.
    struct Registrations {
        // This node's action runs in start order, and its listeners in registration order.
        LinkedChain<ActionRun> actions;
        LinkedChain<EventListener> listeners;
        bool update = false;
    };

    // What this node passes down as the parent's displayed values: its own when cascading, else neutral.
    std::uint8_t opacityForChildren() const { return cascadeOpacity_ ? displayedOpacity_ : 255; }
    Color3B colorForChildren() const { return cascadeColor_ ? displayedColor_ : Color3B::WHITE; }
    void detachChild(Node* child, bool cleanup);
    // Its actions stopped, its update unscheduled and its listeners removed.
    void dropRegistrations();
    // Draw order of siblings: z-order, then arrival.
    static bool drawsBefore(const Node* a, const Node* b);
    void eraseFromDrawOrder(Node* child);
    // Children were added, removed, taken out or re-ordered: orders derived from the tree and the
    // picture moved.
    void treeChanged();
    void transformChanged() { toParentDirty_ = true; }

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    mutable bool toParentDirty_ = true;
    mutable AffineTransform toParent_;

    std::uint8_t opacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    Color3B color_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    // The same children, always sorted by drawsBefore.
    std::vector<Node*> drawOrder_;
    static std::uint64_t treeVersion;

    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
    Registrations registrations_;
};

}  // namespace engine
