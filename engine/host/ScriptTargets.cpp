#include "engine/host/ScriptTargets.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace engine {

namespace {

// The world rectangle a node limits its children to, when it clips; nothing when it does not.
// A clipping node with no stencil and not inverted shows nothing: an empty rectangle.
std::optional<Rect> clipOfChildren(const Node& node, const AffineTransform& nodeToWorld) {
    if (const auto* rectangle = dynamic_cast<const ClippingRectangleNode*>(&node)) {
        if (rectangle->isClippingEnabled()) return nodeToWorld.apply(rectangle->getClippingRegion());
    } else if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        if (widget->clipsChildren()) return nodeToWorld.apply(Rect(Vec2(), widget->getContentSize()));
    } else if (const auto* stencilClip = dynamic_cast<const ClippingNode*>(&node)) {
        const Node* stencil = stencilClip->getStencil();
        if (stencilClip->isInverted()) return std::nullopt;
        if (!stencil) return Rect();
        // Only a sized stencil tells its shape's extent; a drawn shape of no size is not narrowed.
        const Size& size = stencil->getContentSize();
        if (size.width > 0 && size.height > 0) return nodeToWorld.apply(stencil->getBoundingBox());
    }
    return std::nullopt;
}

struct Search {
    const std::function<bool(const Node&)>& matches;
    std::vector<Vec2> found;

    void visit(const Node& node, const AffineTransform& parentToWorld, const Rect& clip) {
        if (!node.isVisible()) return;
        const AffineTransform nodeToWorld = parentToWorld * node.getNodeToParentTransform();
        Rect childClip = clip;
        if (const std::optional<Rect> own = clipOfChildren(node, nodeToWorld)) childClip = clip.intersection(*own);
        const std::vector<Node*> children = node.getChildrenInDrawOrder();
        auto child = children.begin();
        // Drawn like Node::visit: negative z first, then the node, then the rest.
        for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
            visit(**child, nodeToWorld, childClip);
        consider(node, nodeToWorld, clip);
        for (; child != children.end(); ++child)
            visit(**child, nodeToWorld, childClip);
    }

    void consider(const Node& node, const AffineTransform& nodeToWorld, const Rect& clip) {
        if (node.getDisplayedOpacity() == 0 || !matches(node)) return;
        const Size& size = node.getContentSize();
        const Vec2 centre = nodeToWorld.apply(Vec2(size.width / 2, size.height / 2));
        if (clip.size.width > 0 && clip.size.height > 0 && clip.containsPoint(centre)) found.push_back(centre);
    }
};

}  // namespace

std::vector<Vec2> visibleCentres(const Node& root, const Rect& window,
                                 const std::function<bool(const Node&)>& matches) {
    Search search{matches, {}};
    search.visit(root, AffineTransform::identity(), window);
    return search.found;
}

bool showsText(const Node& node, const std::string& text) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label && label->getString() == text;
}

namespace {
bool namesFile(const std::string& path, const std::string& name) {
    if (path == name) return true;
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}
}  // namespace

bool drawsPicture(const Node& node, const std::string& name) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite || !sprite->getTexture() || name.empty()) return false;
    // The picture's own file, also when it is drawn from an atlas page.
    const std::string& file = sprite->getPictureFile();
    // A picture made in code has no file; its cache key names it.
    return namesFile(file, name) ||
           (file.empty() && namesFile(TextureCache::getInstance().getKeyForTexture(sprite->getTexture()), name));
}

}  // namespace engine
