// Game objects drifting through a world larger than the window under a
// camera that follows the gold one: the gold ball stays at the middle, 60 %
// up, while the world slides past. Collision circles are drawn as discs that
// turn red while they touch another object.
#include "Pictures.h"
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "toolkit/Camera2D.h"
#include "toolkit/GameObject.h"

#include <cmath>
#include <vector>

namespace gallery {

namespace {

// These limits serve both as the floor's size and as the bounds at which drifters turn round, so
// the two stay in step.
constexpr float kWorldWidth = 2400;
constexpr float kWorldHeight = 1600;

class Drifter : public GameObject {
public:
    static Drifter* create(const engine::Vec2& velocity, const engine::Color3B& colour) {
        return engine::createAutoreleased<Drifter>(velocity, colour);
    }
    using GameObject::init;
    // Returns false when the base set-up fails or the disc sprite cannot be made. The collision
    // circle is created here too, so showCircle relies on init having succeeded.
    bool init(const engine::Vec2& velocity, const engine::Color3B& colour) {
        if (!GameObject::init()) return false;
        engine::Sprite* body = engine::Sprite::createWithTexture(discTexture());
        if (!body) return false;
        body->setColor(colour);
        body->setScale(1.2f);
        setContentSize(engine::Size(64, 64));
        // (32, 32) is the middle of the 64 x 64 content box; showCircle draws its disc around the
        // same point, so the two stay concentric.
        body->setPosition(32, 32);
        // The body sits at order 1 and the circle at 0, so the circle is drawn behind although it
        // is added later.
        addChild(body, 1);
        setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        setRelativeCollisionOffset(0, 0, true);
        setCollisionRadius(30, true);
        circle_ = engine::DrawNode::create();
        addChild(circle_, 0);
        velocity_ = velocity;
        return true;
    }
    // A trial step decides whether to turn round, then the real step uses the corrected velocity.
    // At x = 2399 with a speed of 140 and 1/60 s, the trial gives about 2401.3, so the speed
    // becomes -140 and the drifter moves to about 2396.7. The axes are tested separately, so a
    // corner reverses both.
    void tick(float seconds) override {
        engine::Vec2 next = getPosition() + engine::Vec2(velocity_.x * seconds, velocity_.y * seconds);
        if (next.x < 0 || next.x > kWorldWidth) velocity_.x = -velocity_.x;
        if (next.y < 0 || next.y > kWorldHeight) velocity_.y = -velocity_.y;
        setPosition(getPosition() + engine::Vec2(velocity_.x * seconds, velocity_.y * seconds));
    }
    void showCircle(bool touching) {
        // The disc is redrawn on each update, so the previous one has to go first or the
        // translucent layers would pile up.
        circle_->clear();
        const engine::Color4F colour = touching ? engine::Color4F(1, 0.2f, 0.2f, 0.45f) : engine::Color4F(1, 1, 1, 0.18f);
        circle_->drawSolidCircle(engine::Vec2(32, 32), getCollisionRadius(), 40, colour);
    }

private:
    engine::Vec2 velocity_;
    engine::DrawNode* circle_ = nullptr;
};

// Steps every object and colours the circles that touch.
class World : public engine::Node {
public:
    static World* create() { return engine::createAutoreleased<World>(); }
    bool init() override {
        if (!Node::init()) return false;
        scheduleUpdate();
        return true;
    }
    void add(Drifter* drifter) {
        addChild(drifter, 1);
        // The list holds plain pointers beside the child list, and nothing here takes entries out.
        // Code that removes a drifter from the world must also drop it from this list.
        drifters_.push_back(drifter);
    }
    void update(float dt) override {
        // All drifters move before the collision pass starts, so each pair is compared at
        // positions from the same step and not half old, half new.
        for (Drifter* drifter : drifters_)
            drifter->tick(dt);
        for (Drifter* drifter : drifters_) {
            bool touching = false;
            for (const Drifter* other : drifters_)
                touching = touching || drifter->checkCollision(other);
            drifter->showCircle(touching);
        }
    }

private:
    std::vector<Drifter*> drifters_;
};

}  // namespace

engine::Scene* buildGameObjectsScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(16, 20, 36, 255));
    World* world = World::create();
    // A floor of checker tiles so the camera's movement shows.
    engine::Sprite* floor = engine::Sprite::createWithTexture(checkerTexture(), engine::Rect(0, 0, kWorldWidth, kWorldHeight));
    // With its anchor in the corner, the floor spans the world from (0, 0), the same origin the
    // bounce test uses.
    floor->setAnchorPoint(engine::Vec2(0, 0));
    floor->setOpacity(70);
    world->addChild(floor, 0);

    Drifter* leader = Drifter::create(engine::Vec2(140, 90), engine::Color3B(255, 200, 40));
    leader->setPosition(600, 500);
    world->add(leader);
    const engine::Color3B colours[] = {{80, 160, 255}, {120, 230, 120}, {240, 110, 200}, {250, 250, 250}};
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 0.9f;
        // The index in radians times 0.9 spreads the headings: i = 2 gives 1.8 rad, a velocity of
        // about (-25, 78).
        Drifter* drifter = Drifter::create(engine::Vec2(std::cos(angle) * 110, std::sin(angle) * 80),
                                           colours[i % 4]);
        // Four columns by three rows: i = 7 lands in column 3, row 1, at (810, 460).
        drifter->setPosition(300 + static_cast<float>(i % 4) * 170, 300 + static_cast<float>(i / 4) * 160);
        world->add(drifter);
    }
    Camera2D* camera = Camera2D::create(leader);
    camera->addChild(world);
    scene->addChild(camera);
    return scene;
}

}  // namespace gallery
