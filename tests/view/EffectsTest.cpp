/*
 * Checks three visual effects on plain scene nodes, with the shared frame loop ticked by hand in
 * place of a running view. The switcher shows one machine model with its floor, recolours the
 * parts of a model and slides a colour picker in and out. The material fader writes render modes
 * and opacity into the materials below a node, while the image fader moves a single alpha value
 * towards a target. Slides, pulses and image fades advance only on ticks, so a test has to run the
 * loop between starting one and checking where it ended.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "view/effects/EngineSwitcherScript.h"
#include "view/effects/ImageFader.h"
#include "view/effects/MaterialFader.h"

namespace {

using platform::Material;
using platform::Node;

Material colour(Qt::GlobalColor c) {
    Material m;
    m.color = c;
    return m;
}

// Advances in steps of the loop's fixed delta. The margin of 1e-9 stops rounding in the summed
// time from adding a step: if the delta were 0.02, then 0.24 seconds should take 12 ticks, and a
// sum falling just short of 0.24 would otherwise cause a 13th.
void run(double seconds) {
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    for (double t = 0; t < seconds - 1e-9; t += loop.fixedDeltaTime())
        loop.tick(loop.fixedDeltaTime());
}

// Three machine models, each with its floor; model 1 is colourable.
class Switcher : public ::testing::Test {
protected:
    Switcher() {
        EngineSwitcherScript::Parts parts;
        for (int i = 0; i < 3; ++i) {
            parts.Engines.emplace_back(root.addChild(QStringLiteral("Engine%1").arg(i)));
            parts.ContreteFloors.emplace_back(root.addChild(QStringLiteral("Floor%1").arg(i)));
            parts.ConcreteMaterials.push_back(colour(Qt::darkGray));
            Material clear = colour(Qt::darkGray);
            // The transparent floor has the same grey as the solid one and differs only in its
            // alpha.
            clear.color.setAlphaF(0.3f);
            parts.ConcreteTransparentMaterials.push_back(clear);
        }
        // Only one model has a material switcher, so it sits at index 0 of its list although it
        // belongs to model 1.
        MaterialSwitcherScript body;
        for (const char* name : {"Body", "Box", "Cover"})
            body.engineRenderer.emplace_back(parts.Engines[1]->addChild(QLatin1String(name)));
        body.FeetRenderers.emplace_back(parts.Engines[1]->addChild(QStringLiteral("Foot")));
        // Each list is indexed by colour. A gap means that the colour has no material there:
        // colour 1 has no second body material, and only colour 1 has one for the feet.
        body.material1 = {colour(Qt::gray), colour(Qt::blue), colour(Qt::green)};
        body.material2 = {colour(Qt::black), std::nullopt, colour(Qt::white)};
        body.feetMaterial = {std::nullopt, colour(Qt::red), std::nullopt};
        parts.MaterialSwitchers.push_back(body);
        // The two pickers move in from opposite sides, 1.0 to 0.8 and -0.2 to 0.0, so a slide that
        // used the places of the other picker would show.
        parts.ColorPickerObject.StartPos = {1.0, 0.2};
        parts.ColorPickerObject.GoalPos = {0.8, 0.2};
        parts.ColorPickerObjectFlipped.StartPos = {-0.2, 0.2};
        parts.ColorPickerObjectFlipped.GoalPos = {0.0, 0.2};
        // The parts are moved away here, so tests reach them only through the switcher.
        switcher = std::make_unique<EngineSwitcherScript>(std::move(parts));
    }

    Node* engine(int i) { return switcher->parts().Engines[size_t(i)]; }
    Node* floor(int i) { return switcher->parts().ContreteFloors[size_t(i)]; }
    MaterialSwitcherScript& body() { return switcher->parts().MaterialSwitchers[0]; }
    EngineSwitcherScript::Picker& picker() { return switcher->parts().ColorPickerObject; }

    // Owns all nodes the parts point at. It is declared before the switcher and so is destroyed
    // after it.
    Node root;
    std::unique_ptr<EngineSwitcherScript> switcher;
};

TEST_F(Switcher, ShowsOneModelAndItsFloorAndIgnoresAnUnknownOne) {
    switcher->OnValueChanged(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine(i)->active(), i == 2) << i;
        EXPECT_EQ(floor(i)->active(), i == 2) << i;
    }
    platform::LogCapture log;
    // Each unknown index leaves the shown model alone and writes one log entry, which makes two in
    // all.
    for (int outside : {9, -1})
        switcher->OnValueChanged(outside);
    EXPECT_TRUE(engine(2)->active());
    EXPECT_FALSE(engine(0)->active());
    EXPECT_TRUE(floor(2)->active());
    EXPECT_EQ(log.entries().size(), 2u);
}

TEST_F(Switcher, AColourOutsideTheFiveIsGrey) {
    // The valid colours are 0 to 4, so 5 is the first one outside.
    for (int index : {-3, 7, 5}) {
        // Starting from colour 2 makes the fall back to 0 visible. It happens before the capture
        // starts, so only the bad index is counted in the log.
        switcher->setColor(2);
        platform::LogCapture log;
        switcher->setColor(index);
        EXPECT_EQ(switcher->currentColor, 0) << index;
        EXPECT_EQ(switcher->CurrentColorName(), QStringLiteral("Grey")) << index;
        EXPECT_EQ(switcher->selectedColorButton(), 0) << index;
        EXPECT_EQ(log.entries().size(), 1u) << index;
    }
    platform::LogCapture log;
    switcher->setColor(4);
    EXPECT_EQ(switcher->CurrentColorName(), QStringLiteral("Red"));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(Switcher, MaterialSlotsFollowTheColour) {
    struct Case {
        int colour;
        bool three;
        std::vector<QColor> parts;
        QColor foot;
    };
    // Stands for a foot that has not been given a material yet.
    const QColor unchanged = Qt::white;
    // Two slots take the first and second material; three slots take the first one twice and then
    // the second. A missing second material leaves its slot out, so colour 1 has a single slot.
    // The rows depend on their order: a colour without a foot material keeps the foot as it was,
    // so it stays red after colour 1.
    const Case cases[] = {
        {0, false, {Qt::gray, Qt::black}, unchanged},
        {1, false, {Qt::blue}, Qt::red},
        {2, true, {Qt::green, Qt::green, Qt::white}, Qt::red},
        {0, true, {Qt::gray, Qt::gray, Qt::black}, Qt::red},
    };
    for (const Case& c : cases) {
        body().useThreeMaterials = c.three;
        switcher->setColor(c.colour);
        std::vector<QColor> parts;
        for (const Material& m : body().materialSlots())
            parts.push_back(m.color);
        EXPECT_EQ(parts, c.parts) << c.colour << c.three;
        // The parts take the slots in order; the body's first part the first slot.
        EXPECT_EQ(body().engineRenderer[0]->material()->color, c.parts[0]);
        // When there are fewer slots than parts, the remaining parts repeat the last slot: with
        // blue as the only slot, the third part is blue as well.
        EXPECT_EQ(body().engineRenderer[2]->material()->color, c.parts.back());
        const Material* foot = body().FeetRenderers[0]->material();
        EXPECT_EQ(foot ? foot->color : unchanged, c.foot) << c.colour;
    }
    // The colour index stays; only the materials change.
    switcher->OnMaterialValueChanged(1);
    EXPECT_EQ(switcher->currentColor, 0);
    EXPECT_EQ(body().materialSlots().front().color, QColor(Qt::blue));
}

TEST_F(Switcher, FloorsTurnTransparentAndBack) {
    switcher->setTransparentConcrete(true);
    // The tolerance is needed because QColor stores alpha as an integer, so 0.3 is not kept
    // exactly.
    EXPECT_NEAR(floor(1)->material()->opacity(), 0.3f, 0.01f);
    switcher->setTransparentConcrete(false);
    EXPECT_FLOAT_EQ(floor(1)->material()->opacity(), 1.0f);
}

TEST_F(Switcher, PickerSlidesInAndOutAndIgnoresPressesWhileSliding) {
    switcher->ColorPickerButton();
    EXPECT_TRUE(picker().active);
    EXPECT_TRUE(switcher->colorPickerAnimTriggered);
    run(0.24);
    const QPointF halfway = picker().position;
    // The value fits an even slide of half a second: 0.24 / 0.5 = 0.48 of the way, and 1.0 - 0.48
    // * 0.2 = 0.904.
    EXPECT_NEAR(halfway.x(), 0.904, 1e-3);
    switcher->ColorPickerButton();  // ignored: it slides
    // Brings the total to 0.54 seconds, just past the end of the slide. Had the second press
    // counted, the picker would not rest at its goal.
    run(0.3);
    EXPECT_FALSE(switcher->colorPickerHidden);
    EXPECT_FALSE(switcher->colorPickerAnimTriggered);
    EXPECT_EQ(picker().position, QPointF(0.8, 0.2));
    // The next press reverses it.
    switcher->ColorPickerButton();
    run(0.6);
    EXPECT_TRUE(switcher->colorPickerHidden);
    // The picker is deactivated only after sliding back out to its start place.
    EXPECT_FALSE(picker().active);
    EXPECT_EQ(picker().position, QPointF(1.0, 0.2));
}

TEST_F(Switcher, AColourSetByTheProgramSlidesOnlyAShownPicker) {
    // The picker is hidden, so the colour changes without starting a slide that would bring it in.
    switcher->setColor(3);
    EXPECT_FALSE(switcher->colorPickerAnimTriggered);
    run(0.6);
    EXPECT_TRUE(switcher->colorPickerHidden);
    EXPECT_FALSE(picker().active);
    // Chosen on the shown picker, it slides away.
    switcher->ColorPickerButton();
    run(0.6);
    switcher->setColor(1);
    EXPECT_TRUE(switcher->colorPickerAnimTriggered);
    run(0.6);
    EXPECT_TRUE(switcher->colorPickerHidden);
    EXPECT_FALSE(picker().active);
}

TEST_F(Switcher, TheTurnedScreensPickerSlidesOnItsOwnPlaces) {
    switcher->ColorPickerButtonFlipped();
    run(0.6);
    EXPECT_TRUE(switcher->parts().ColorPickerObjectFlipped.active);
    EXPECT_FALSE(picker().active);
    EXPECT_EQ(switcher->parts().ColorPickerObjectFlipped.position, QPointF(0.0, 0.2));
    // Choosing a colour slides away whichever picker is shown, here the flipped one, back to its
    // own start place.
    switcher->setColor(2);
    run(0.6);
    EXPECT_FALSE(switcher->parts().ColorPickerObjectFlipped.active);
    EXPECT_EQ(switcher->parts().ColorPickerObjectFlipped.position, QPointF(-0.2, 0.2));
}

TEST(MaterialFaderTest, RenderModes) {
    using M = MaterialFader::BlendMode;
    struct Row {
        M mode;
        float src, dst, zWrite;
        QSet<QString> keywords;
        int queue;
    };
    const Row rows[] = {
        {M::Opaque, 1, 0, 1, {}, -1},
        {M::Cutout, 1, 0, 1, {QStringLiteral("_ALPHATEST_ON")}, 2450},
        {M::Fade, 5, 10, 0, {QStringLiteral("_ALPHABLEND_ON")}, 3000},
        {M::Transparent, 1, 10, 0, {QStringLiteral("_ALPHAPREMULTIPLY_ON")}, 3000},
    };
    // One material passes through all modes in turn, so each mode must also remove the keyword of
    // the mode before it; the comparison of the whole set would reveal a leftover.
    Material m;
    for (const Row& r : rows) {
        MaterialFader::ChangeRenderMode(m, r.mode);
        EXPECT_EQ(m.floatValue(QStringLiteral("_SrcBlend")), r.src) << int(r.mode);
        EXPECT_EQ(m.floatValue(QStringLiteral("_DstBlend")), r.dst) << int(r.mode);
        EXPECT_EQ(m.floatValue(QStringLiteral("_ZWrite")), r.zWrite) << int(r.mode);
        EXPECT_EQ(m.keywords, r.keywords) << int(r.mode);
        EXPECT_EQ(m.renderQueue, r.queue) << int(r.mode);
    }
}

// An object of two parts under a holder without a material of its own.
struct Faded {
    // Must come first, since members are initialised in this order and the two parts are added
    // below it. B hangs under A rather than beside it, so a fader that looked only at direct
    // children would miss it.
    Node object;
    Node* a = object.addChild(QStringLiteral("A"));
    Node* b = a->addChild(QStringLiteral("B"));
    Faded() {
        a->addMaterial().color = Qt::red;
        b->addMaterial().color = Qt::blue;
    }
};

TEST(MaterialFaderTest, FadesEveryPartClampedAndBackToSolid) {
    Faded f;
    MaterialFader fader(&f.object);
    // 150 is clamped to 100. The parts are then fully opaque but remain in the blended queue 3000;
    // only SetSolid returns them to -1.
    fader.SetFaded(150);
    EXPECT_EQ(fader.currentAlpha, 100);
    for (Node* part : {f.a, f.b}) {
        EXPECT_FLOAT_EQ(part->material()->opacity(), 1.0f);
        EXPECT_EQ(part->material()->renderQueue, 3000);
    }
    // The fader must not give a material to a node that had none.
    EXPECT_EQ(f.object.material(), nullptr);
    fader.SetFaded(40);
    EXPECT_FLOAT_EQ(f.b->material()->opacity(), 0.4f);
    // rgb() ignores alpha, so this shows that fading left the colour itself unchanged.
    EXPECT_EQ(f.b->material()->color.rgb(), QColor(Qt::blue).rgb());
    fader.SetSolid();
    EXPECT_FLOAT_EQ(f.b->material()->opacity(), 1.0f);
    EXPECT_EQ(f.b->material()->renderQueue, -1);
}

TEST(MaterialFaderTest, PulsesBetweenItsBoundsEveryTenthOfASecond) {
    Faded f;
    MaterialFader fader(&f.object);
    fader.SetFaded(100);
    fader.SetPulsing(100, 10);
    // SetPulsing takes its first step of 5 at once, so the first value seen is already 95.
    std::vector<int> seen{fader.currentAlpha};
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    // 17 ticks lead from 95 down to the lower bound 10, and the last two go up again to 15 and 20.
    for (int i = 0; i < 19; ++i) {
        loop.tick(0.1);
        seen.push_back(fader.currentAlpha);
    }
    std::vector<int> expected;
    for (int a = 95; a >= 10; a -= 5)
        expected.push_back(a);
    expected.push_back(15);
    expected.push_back(20);
    EXPECT_EQ(seen, expected);
    EXPECT_FLOAT_EQ(f.a->material()->opacity(), 0.2f);
    // Again while pulsing: only the bounds change.
    fader.SetPulsing(30, 10);
    // The pulse was rising at 20 and keeps its direction, with no extra step from the call: 25,
    // then the new upper bound 30, then back to 25.
    loop.tick(0.1);
    EXPECT_EQ(fader.currentAlpha, 25);
    loop.tick(0.1);
    loop.tick(0.1);
    EXPECT_EQ(fader.currentAlpha, 25);
    // Any other operation stops the pulse.
    fader.SetFaded(50);
    // Half a second would be time for several pulse steps, so an unchanged 50 shows that the pulse
    // has ended.
    loop.tick(0.5);
    EXPECT_EQ(fader.currentAlpha, 50);
}

TEST(ImageFaderTest, PercentCountsTransparencyAndIsNotClamped) {
    ImageFader fader;
    fader.SetFaded(150);
    EXPECT_EQ(fader.currentAlpha, 150);
    // The target is 1 - percent / 100, so 150 gives -0.5. Neither the percent nor the alpha is
    // limited to its usual range.
    EXPECT_DOUBLE_EQ(fader.targetAlpha(), -0.5);
    platform::FrameLoop::instance().tick(0.05);
    // The fade takes a tenth of a second from 1 to -0.5, and halfway it stands at 0.25.
    EXPECT_NEAR(fader.alpha(), 0.25, 1e-6);
    platform::FrameLoop::instance().tick(0.05);
    EXPECT_NEAR(fader.alpha(), -0.5, 1e-6);
    fader.SetSolidDelayed(0.5f);
    platform::FrameLoop::instance().tick(0.4);
    // Only 0.4 of the 0.5 seconds of delay have passed, so the old percent still holds.
    EXPECT_EQ(fader.currentAlpha, 150);
    platform::FrameLoop::instance().tick(0.1);
    // The tick before used up the delay; this one gives the fade its tenth of a second.
    platform::FrameLoop::instance().tick(0.1);
    // Solid means 100 percent here, and as percent counts transparency the image ends at alpha 0.
    EXPECT_EQ(fader.currentAlpha, 100);
    EXPECT_NEAR(fader.alpha(), 0.0, 1e-6);
}

}  // namespace
