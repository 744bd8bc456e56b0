// The flange's objects that come and go with the views: the dimension arrows, the live
// readouts and the first bolt's marker.
#include <gtest/gtest.h>

#include "diz/machine/ArrowController.h"
#include "diz/widgets/ValueSigns.h"
#include "tests/diz/DizFixture.h"

namespace {

using V = AppModel::ViewId;

// One rig goes through the rows in table order with no reset between them, so a row also checks
// that what the view before it switched on goes off again: at C2_M the S2_M arrow must be gone.
TEST(MachineViews, EachViewShowsItsArrowReadoutsAndBoltMarker) {
    testsupport::DizRig rig;
    platform::Node s2m, c2m, diameter, bolts;
    // The nodes are declared ahead of the controller that is given their addresses, so they are
    // destroyed after it.
    DIZ::ArrowController arrows{&rig.model(), {&s2m, &c2m, &diameter, &bolts}};
    DIZ::Widgets::ValueSigns readouts{&rig.model()};
    rig.Start();
    arrows.Start();
    readouts.Start();
    EXPECT_FALSE(readouts.withX());
    struct Case {
        V view;
        platform::Node* arrow;  // the one arrow shown, or none
        bool readouts, marker;
    } cases[] = {
        {V::START, nullptr, true, true},
        {V::S2_M, &s2m, false, false},
        {V::C2_M, &c2m, false, false},
        {V::MOTOR_DIAMETER, &diameter, false, false},
        {V::BOLTS, &bolts, false, true},
        {V::TOLERANCE, nullptr, false, false},
        {V::REVIEW, nullptr, true, true},
        {V::DIALS9_OCLOCK, nullptr, true, true},
        {V::DIALS12_OCLOCK, nullptr, true, true},
        {V::DIALS3_OCLOCK, nullptr, true, true},
        {V::RESULT, nullptr, false, false},
        {V::SHIMS, nullptr, false, true},
        {V::ALIGNMENT, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.view));
        rig.model().SetActiveView(c.view);
        // Comparing pointers checks all four arrows in one go: a row that names one expects that
        // one alone, and a null matches none of the addresses, so START expects four inactive
        // arrows.
        for (platform::Node* arrow : {&s2m, &c2m, &diameter, &bolts})
            EXPECT_EQ(arrow->active(), arrow == c.arrow);
        EXPECT_EQ(readouts.boxesVisible(), c.readouts);
        EXPECT_EQ(rig.firstBolt.active(), c.marker);
    }
}

}  // namespace
