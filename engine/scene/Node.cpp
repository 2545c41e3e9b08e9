/*
 * Keeps the tree that drawing, input order and the life cycle run on. Geometry setters only mark
 * the cached parent transform stale and it is rebuilt when next read, while colour and opacity are
 * pushed down to the children at once. Children sit in two lists, one in insertion order that
 * carries the references and one sorted for drawing; both change when a child comes or goes,
 * followed by treeChanged(). Enter, exit and cleanup calls walk retained copies of the child list,
 * because callbacks may alter it. visit() passes the world transform down, so drawing need not
 * climb the parents.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/PictureChanges.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Shared by all parents and never reset, so a child that is removed and added again counts as the
// newest.
std::uint64_t nextOrderOfArrival = 1;

// Holds a reference to each node for as long as the copy lives, so a callback that removes a
// sibling neither upsets the loop nor frees a node still to be reached.
std::vector<RefPtr<Node>> retainedCopy(const std::vector<Node*>& nodes) { return {nodes.begin(), nodes.end()}; }
}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Usually cleaned up already; then none of these has anything of it left.
    dropRegistrations();
    // A child may outlive this node through other references, so its parent pointer is cleared
    // before the list's reference is given up. No exit or cleanup calls are made here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() { return true; }

// ---- geometry

void Node::setPosition(const Vec2& position) {
    if (PictureChanges::assign(position_, position)) transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (PictureChanges::assign(anchor_, anchor)) transformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    if (ignoreAnchor_) return {};
    refreshContentSize();
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    if (PictureChanges::assign(ignoreAnchor_, ignore)) transformChanged();
}

void Node::setContentSize(const Size& size) {
    // The size matters to the transform because the anchor offset is a fraction of it.
    if (PictureChanges::assign(contentSize_, size)) transformChanged();
}

void Node::setScale(float scale) {
    // Goes through the virtual per-axis setters, so a subclass that overrides those sees uniform
    // scaling too.
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scaleX) {
    if (PictureChanges::assign(scaleX_, scaleX)) transformChanged();
}

void Node::setScaleY(float scaleY) {
    if (PictureChanges::assign(scaleY_, scaleY)) transformChanged();
}

void Node::setRotation(float degrees) {
    if (PictureChanges::assign(rotation_, degrees)) transformChanged();
}

void Node::setVisible(bool visible) { PictureChanges::assign(visible_, visible); }

// ---- colour and opacity

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    // Without a parent the factor is the neutral 255, which leaves the node's own opacity as the
    // displayed one.
    updateDisplayedOpacity(parent_ ? parent_->opacityForChildren() : 255);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ ? parent_->colorForChildren() : Color3B::WHITE);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    // This node's own displayed value stays as it was; only what the children receive changes, and
    // switching off hands them 255.
    propagateDisplayedOpacity();
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    propagateDisplayedColor();
}

// The displayed values are what is drawn: a change to them is a change to the picture.
void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The product is worked out as int, so it cannot overflow the byte, and the division
    // truncates: 128 under a parent's 128 gives 16384 / 255 = 64.
    PictureChanges::assign(displayedOpacity_, static_cast<std::uint8_t>(opacity_ * parentOpacity / 255));
    propagateDisplayedOpacity();
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    PictureChanges::assign(displayedColor_, Color3B(static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                                                    static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                                                    static_cast<std::uint8_t>(color_.b * parentColor.b / 255)));
    propagateDisplayedColor();
}

void Node::propagateDisplayedOpacity() {
    // Recurses through the whole subtree, even where a node does not cascade; its children then
    // get 255.
    for (Node* child : children_)
        child->updateDisplayedOpacity(opacityForChildren());
}

void Node::propagateDisplayedColor() {
    for (Node* child : children_)
        child->updateDisplayedColor(colorForChildren());
}

// ---- children

void Node::addChild(Node* child) {
    // Keeps the z-order the child already carries, for example one set while it had no parent.
    if (child) addChild(child, child->localZOrder_);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child == nullptr) return;
    // A parentless node that runs is a scene on the stage.
    if (child->parent_ != nullptr || child == this || child->running_) {
        logWarning("engine", "addChild refused: the node already has a parent or is a running scene");
        return;
    }
    // The lists hold raw pointers, so this one reference stands for membership. It is given back
    // in detachChild(), removeAllChildren() or the destructor.
    child->retain();
    children_.push_back(child);
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    // Must be set, like the z-order, before the insertion below, which compares by both.
    child->orderOfArrival_ = nextOrderOfArrival++;
    // The newest arrival goes last among its z-order.
    drawOrder_.insert(std::upper_bound(drawOrder_.begin(), drawOrder_.end(), child, drawsBefore), child);
    treeChanged();
    child->updateDisplayedOpacity(opacityForChildren());
    child->updateDisplayedColor(colorForChildren());
    // Comes last, so that onEnter() finds the child linked, sorted and with its displayed values
    // up to date.
    if (running_) {
        child->onEnter();
        // onEnter() may have taken the child out again, hence the second look. If this node's own
        // transition is still going, the child is told later, by this node's
        // onEnterTransitionDidFinish().
        if (transitionFinished_ && child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child == nullptr) return;
    // A child that already has a parent will be refused, so its tag is left alone.
    if (child->parent_ == nullptr) child->tag_ = tag;
    addChild(child, localZOrder);
}

std::uint64_t Node::treeVersion = 0;

bool Node::drawsBefore(const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
}

// The child's z-order and arrival must still be those it was inserted with, or the binary search
// looks in the wrong place.
void Node::eraseFromDrawOrder(Node* child) {
    // (z, arrival) is unique among siblings, so the search lands on the child itself.
    auto found = std::lower_bound(drawOrder_.begin(), drawOrder_.end(), child, drawsBefore);
    if (found != drawOrder_.end() && *found == child) drawOrder_.erase(found);
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only; among duplicates the one added first wins.
    auto found = std::find_if(children_.begin(), children_.end(), [tag](Node* c) { return c->tag_ == tag; });
    return found == children_.end() ? nullptr : *found;
}

Node* Node::getChildByName(const std::string& name) const {
    auto found = std::find_if(children_.begin(), children_.end(), [&name](Node* c) { return c->name_ == name; });
    return found == children_.end() ? nullptr : *found;
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
    else if (cleanup)
        this->cleanup();  // a scene clearing itself has no parent, and still stops its work
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    // Taken out together: removing one by one would search and shift the list for every child.
    std::vector<Node*> leaving;
    // Emptying the lists before any callback means that a removeChild() made from one finds
    // nothing to erase and releases nothing twice, and that children added from one go into the
    // fresh lists and stay.
    leaving.swap(children_);
    drawOrder_.clear();
    treeChanged();
    for (Node* child : leaving) {
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        // Cleared only after onExit() and cleanup(), so both can still reach the parent.
        child->parent_ = nullptr;
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::WHITE);
        child->release();
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keeps the child alive to the end of this function, whatever the callbacks or the release
    // below do.
    RefPtr<Node> keep(child);
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have moved the child already.
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    children_.erase(found);
    eraseFromDrawOrder(child);
    treeChanged();
    child->parent_ = nullptr;
    // With no parent left, nothing dims or tints the node, so the neutral values are applied to it
    // and on down its subtree.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    child->release();
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    if (parent_ == nullptr) {
        localZOrder_ = z;
        return;
    }
    // Moved within the parent's order; it keeps its arrival, so it goes back among equals where it came.
    std::vector<Node*>& order = parent_->drawOrder_;
    // Must come before the new z is stored, because the search relies on the old one.
    parent_->eraseFromDrawOrder(this);
    localZOrder_ = z;
    order.insert(std::lower_bound(order.begin(), order.end(), this, drawsBefore), this);
    parent_->treeChanged();
}

void Node::treeChanged() {
    // One counter serves every tree, so a change in any of them makes all orders derived from it
    // stale.
    ++treeVersion;
    PictureChanges::note();
}

// ---- transforms

const AffineTransform& Node::getNodeToParentTransform() const {
    // A label brings its size up to date here, which marks the transform when the size moved.
    refreshContentSize();
    if (!toParentDirty_) return toParent_;
    // T(position) · R · S · T(−anchor) multiplied out: the same products, without the zero terms.
    const AffineTransform turn = AffineTransform::rotation(rotation_);
    // The x scale multiplies the first column and the y scale the second, so scaling happens along
    // the node's own axes, before the turn.
    const float a = turn.a * scaleX_, b = turn.b * scaleX_, c = turn.c * scaleY_, d = turn.d * scaleY_;
    const Vec2 anchor = getAnchorPointInPoints();
    // The translation puts the anchor point on the position: unrotated, at scale 2, with the
    // anchor at (10, 5) and the position (100, 50), it is (80, 40), and the anchor lands on 2 · 10
    // + 80 = 100 and 2 · 5 + 40 = 50.
    toParent_ = {a, b, c, d, a * -anchor.x + c * -anchor.y + position_.x, b * -anchor.x + d * -anchor.y + position_.y};
    toParentDirty_ = false;
    return toParent_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

AffineTransform Node::getNodeToWorldTransform() const {
    // Starts at this node and puts each ancestor's transform on the left, up to the root. The
    // product is not cached, so each call costs the full depth.
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_)
        transform = p->getNodeToParentTransform() * transform;
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

// Rebuilds and inverts the whole chain on each call; for many points, fetch
// getWorldToNodeTransform() once and apply it.
Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // With anchor (0.5, 0.5) on a 100 × 40 node, the centre (50, 20) comes out as (0, 0). An
    // ignored anchor subtracts nothing.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    // A null touch gives (0, 0), which looks the same as a touch on the node's origin.
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Rect Node::getBoundingBox() const {
    // The rectangle reads contentSize_ directly, so a lazily sized node must be brought up to date
    // first.
    refreshContentSize();
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- life cycle

void Node::onEnter() {
    // Set before the children are visited: a child added by a callback is then entered by
    // addChild(), and the running check below keeps any child from being entered twice.
    running_ = true;
    for (const RefPtr<Node>& child : retainedCopy(children_))
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    for (const RefPtr<Node>& child : retainedCopy(children_))
        if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    // Cleared first, so a child added by an exit callback is not entered.
    running_ = false;
    transitionFinished_ = false;
    for (const RefPtr<Node>& child : retainedCopy(children_))
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::dropRegistrations() {
    // Only what the node holds: a node freed at exit must not reach a manager already gone.
    if (registrations_.actions.count != 0) ActionManager::getInstance().removeAllActionsFromTarget(this);
    if (registrations_.update) Scheduler::getInstance().unscheduleUpdate(this);
    if (registrations_.listeners.count != 0) EventDispatcher::getInstance().removeListenersForNode(this);
}

void Node::cleanup() {
    // Leaves the running flag and the tree as they are; removal is the caller's part.
    dropRegistrations();
    for (const RefPtr<Node>& child : retainedCopy(children_))
        child->cleanup();
}

// A flag and not a count: one resume() undoes any number of pauses.
void Node::pause() { paused_ = true; }

void Node::resume() { paused_ = false; }

// ---- actions and updates

ActionHandle Node::runAction(Action* action) { return ActionManager::getInstance().addAction(action, this); }

void Node::stopAction(ActionHandle handle) {
    // The check ties the handle to this node, so a handle to another node's action stops nothing.
    if (isActionRunning(handle)) ActionManager::getInstance().removeAction(handle);
}

void Node::stopActionByTag(int tag) { ActionManager::getInstance().removeActionByTag(tag, this); }

void Node::stopAllActions() { ActionManager::getInstance().removeAllActionsFromTarget(this); }

bool Node::isActionRunning(ActionHandle handle) const { return ActionManager::getInstance().isRunning(handle, this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::getInstance().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return ActionManager::getInstance().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() { Scheduler::getInstance().scheduleUpdate(this); }

void Node::unscheduleUpdate() { Scheduler::getInstance().unscheduleUpdate(this); }

bool Node::isUpdateScheduled() const { return Scheduler::getInstance().isScheduled(this); }

void Node::update(float) {}

// ---- drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returns before the children are reached, so a hidden node hides its subtree without touching
    // the children's own flags.
    if (!visible_) return;
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    // Shared by both loops: the list is sorted by z, so negative ones form its front. With
    // z-orders −1, 0 and 2 the first loop stops at 1, this node draws, and the other two follow on
    // top.
    std::size_t i = 0;
    for (; i < drawOrder_.size() && drawOrder_[i]->localZOrder_ < 0; ++i)
        drawOrder_[i]->visit(renderer, nodeToWorld);
    draw(renderer, nodeToWorld);
    for (; i < drawOrder_.size(); ++i)
        drawOrder_[i]->visit(renderer, nodeToWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
