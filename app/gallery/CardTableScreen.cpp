// Cards as a table deals them: a shuffled shoe, two hands spread from their
// middles, each card sliding out of the shoe and turning face up on the way,
// then every card turned down, sent back and the shoe shuffled with jumps.
#include "Screens.h"

#include "cards/Card.h"
#include "cards/CardGroup.h"
#include "cards/ModuleCards.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "framework/GWModuleFramework.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace gallery {

namespace {

const char* const kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kCardScale = 0.95f;
constexpr int kCardsPerHand = 3;
constexpr float kShowHandsSeconds = 2.5f;

// The deal speed every card timing follows, registered once like the game does.
ModuleCards& cardsModule() {
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    if (!framework->hasModule(ModuleCards::MODULE_NAME)) {
        ModuleCards* cards = ModuleCards::create();
        cards->setDealSpeedValues(0.175f, 0.15f);  // the table's pauses
        framework->addModule(cards);
    }
    return *static_cast<ModuleCards*>(framework->getModule(ModuleCards::MODULE_NAME));
}

// Runs the deal, show, return and shuffle loop on itself.
class DealingTable : public engine::Node {
public:
    static DealingTable* create() { return engine::createAutoreleased<DealingTable>(); }

    bool init() override {
        if (!engine::Node::init()) return false;
        const engine::Size win = engine::Stage::getInstance().getWinSize();
        shoe = CardGroup::create52CardDeck(1);
        // Shadows only on the hands: 52 stacked shadows would darken into a block.
        shoe->setCardScale(kCardScale);
        shoe->setPosition(win.width * 0.5f, win.height * 0.66f);
        addChild(shoe);
        const float spacing = 0.09f * std::min(win.width, win.height);
        const float handY = win.height * 0.3f;
        for (float x : {win.width * 0.27f, win.width * 0.73f}) {
            CardGroup* hand = CardGroup::create();
            hand->setCardScale(kCardScale);
            hand->enableCardShadows();
            hand->setCardSpacing(engine::Vec2(spacing, 0));
            hand->setSpreadFromMiddle(true);
            hand->setPosition(x, handY);
            addChild(hand);
            hands.push_back(hand);
        }
        srand48(static_cast<long>(engine::clockSeed()));  // --seed gives the same deal every run
        shoe->shuffle(false);
        runAction(
            engine::Sequence::create({engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { deal(); })}));
        return true;
    }

private:
    float step() const { return cardsModule().getDealSpeedValue(); }

    // Player, banker, player, banker ... one card per step, each turning face up as it slides.
    void deal() {
        std::vector<engine::FiniteTimeAction*> steps;
        for (int round = 0; round < kCardsPerHand; ++round) {
            for (CardGroup* hand : hands) {
                steps.push_back(engine::CallFunc::create([this, hand] {
                    Card* card = shoe->getTopCard();
                    if (card == nullptr) return;
                    shoe->sendCardToGroup(card, hand, true);
                    card->showFace(true, true);
                }));
                steps.push_back(engine::DelayTime::create(step()));
            }
        }
        steps.push_back(engine::DelayTime::create(kShowHandsSeconds));
        steps.push_back(engine::CallFunc::create([this] { turnDown(); }));
        runAction(engine::Sequence::create(steps));
    }

    void turnDown() {
        for (CardGroup* hand : hands)
            for (Card* card : hand->getCards())
                card->showFace(false, true);
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.6f), engine::CallFunc::create([this] { sendBack(); })}));
    }

    // Top card first, as a dealer gathers a hand.
    void sendBack() {
        for (CardGroup* hand : hands)
            while (Card* card = hand->getTopCard())
                hand->sendCardToGroup(card, shoe, true);
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { shoe->shuffle(true); }),
             engine::DelayTime::create(1.5f), engine::CallFunc::create([this] { deal(); })}));
    }

    CardGroup* shoe = nullptr;
    std::vector<CardGroup*> hands;
};

engine::Label* handLabel(const char* text, const engine::Vec2& position) {
    engine::Label* label = engine::Label::create(text, kBoldFont, 26);
    if (label == nullptr) return nullptr;
    label->setTextColor(engine::Color4B(240, 220, 150, 255));
    label->setPosition(position);
    return label;
}

}  // namespace

engine::Scene* buildCardTableScreen() {
    cardsModule();
    addArtFolder("CardResources/Large");
    engine::Scene* scene = makeScene(engine::Color4B(18, 84, 50, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    // A lighter felt panel under the hands.
    engine::ColorLayer* felt =
        engine::ColorLayer::create(engine::Color4B(26, 104, 62, 255), win.width * 0.9f, win.height * 0.42f);
    felt->setPosition(win.width * 0.05f, win.height * 0.08f);
    scene->addChild(felt);
    scene->addChild(handLabel("PLAYER", engine::Vec2(win.width * 0.27f, win.height * 0.13f)));
    scene->addChild(handLabel("BANKER", engine::Vec2(win.width * 0.73f, win.height * 0.13f)));
    scene->addChild(DealingTable::create());
    return scene;
}

}  // namespace gallery
