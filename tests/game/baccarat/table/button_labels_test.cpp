// Every label on the table's buttons (the betting bar's Back, Deal and chips, the result bar's Back,
// Share and Play Again) stays inside its button's face, clear of the rim, at every table and at the
// window shapes the game is played in.
#include "TableFixture.h"
#include "widgets/OVButtonBarElement.h"
#include "widgets/OVLabel.h"

#include <cmath>

using namespace Baccarat;

namespace {

// Clearance a label keeps from each side of its button's picture, as a share of the picture's height:
// the rim is about a twelfth of it.
constexpr float CLEARANCE = 0.12f;

engine::Rect worldRect(const engine::Node* parent, const engine::Rect& local) {
    const engine::Vec2 low = parent->convertToWorldSpace(engine::Vec2(local.getMinX(), local.getMinY()));
    const engine::Vec2 high = parent->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

std::vector<OVLabel*> labelsOn(const GWButton* button) {
    std::vector<OVLabel*> labels;
    for (engine::Node* child : button->getChildren())
        if (auto* label = dynamic_cast<OVLabel*>(child)) labels.push_back(label);
    return labels;
}

class ButtonLabels : public TableFixture {
protected:
    void expectLabelsInside(const GWButton* button) {
        const engine::Rect picture = worldRect(button->getParent(), button->getHitBox());
        const float clearance = CLEARANCE * picture.size.height;
        const std::vector<OVLabel*> labels = labelsOn(button);
        ASSERT_FALSE(labels.empty());
        for (const OVLabel* label : labels) {
            SCOPED_TRACE(label->getString());
            const engine::Rect text = worldRect(button, label->getBoundingBox());
            EXPECT_GE(text.getMinX() - picture.getMinX(), clearance);
            EXPECT_GE(picture.getMaxX() - text.getMaxX(), clearance);
            EXPECT_LT(text.size.height, picture.size.height);
            // Fitted, a label keeps its letters' shape: narrowed a little at most, never squashed flat.
            EXPECT_GE(label->getScaleX() / label->getScaleY(), OVLabel::MIN_NARROWING - 0.001f);
        }
    }
};

}  // namespace

TEST_F(ButtonLabels, EveryLabelStaysInsideItsButtonAtEveryTableAndShape) {
    const engine::Size shapes[] = {{1024, 768}, {1200, 800}, {1280, 720}};
    for (const engine::Size& shape : shapes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(shape.width)) + "x" + std::to_string(static_cast<int>(shape.height)));
        stage().setFrameSize(shape.width, shape.height);
        stage().setDesignResolutionSize(shape.width * HEIGHT / shape.height, HEIGHT, engine::ResolutionPolicy::FixedHeight);
        for (int index = 0; index < 8; ++index) {
            const auto minimum = static_cast<long long>(std::pow(10.0, index + 1));
            SCOPED_TRACE("minimum " + std::to_string(minimum));
            ASSERT_NE(openTable(minimum, minimum * 1000), nullptr);
            DMCBettingBar* bar = table->getBettingBar();
            expectLabelsInside(bar->getBackButton());
            expectLabelsInside(bar->getPlayButton());
            for (int i = 0; i < DMCBettingBar::NUMBER_OF_BET_BUTTONS; ++i)
                expectLabelsInside(bar->getBetButton(i));
            for (int i = 0; i < table->getButtonBar()->numberOfElements(); ++i)
                expectLabelsInside(table->getButtonBar()->getElement(i)->getButton());
        }
    }
}
