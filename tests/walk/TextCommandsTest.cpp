// Commands by name and model values as text, as scripted runs use them.
#include <gtest/gtest.h>

#include "core/dispatch/AppScene.h"
#include "tests/core/CoreFakes.h"
#include "walk/TextCommands.h"

namespace {

namespace TextCommands = walk::TextCommands;
using ID = Actions::ID;
using ViewId = AppModel::ViewId;

// Checks the text layer scripted runs use to drive the app: an argument becomes typed data, a
// command found by name receives it, and model properties are read and written as text. REVIEW,
// for example, becomes a ViewId, reaches the changeView handler, changes the model and is read
// back as REVIEW. The second test registers its handler before it starts the scene, whose model
// the handler gets from the context.
TEST(TextCommands, ArgumentsBecomeTheirData) {
    EXPECT_FALSE(TextCommands::ParseArgument("").isValid());
    EXPECT_EQ(TextCommands::ParseArgument("REVIEW").value<ViewId>(), ViewId::REVIEW);
    // The type is checked apart from the value because QVariant may convert on reading, which
    // would hide a wrong stored type.
    EXPECT_EQ(TextCommands::ParseArgument("REVIEW").metaType(), QMetaType::fromType<ViewId>());
    EXPECT_EQ(TextCommands::ParseArgument("2").metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(TextCommands::ParseArgument("2").toInt(), 2);
    EXPECT_EQ(TextCommands::ParseArgument("-0.5").toDouble(), -0.5);
    EXPECT_EQ(TextCommands::ParseArgument("\"feet\"").toString(), "feet");
    // Quotes force text, so a quoted 12 stays a string where a bare 2 becomes an int.
    EXPECT_EQ(TextCommands::ParseArgument("\"12\"").metaType(), QMetaType::fromType<QString>());
    // A bare word that is neither a number nor a known key falls back to a string.
    EXPECT_EQ(TextCommands::ParseArgument("mm").toString(), "mm");
}

TEST(TextCommands, ACommandByNameChangesWhatAPropertyReadShows) {
    fakes::Methods methods;
    // The handler saves the active view before replacing it; the other way round, previousView
    // would read REVIEW instead of START.
    fakes::RegisterGlobalNavigator({
        {ID::changeView,
         [](const QVariant& data) {
             AppModel* model = Context::GetModel();
             model->SetPreviousView(model->activeView());
             model->SetActiveView(data.value<ViewId>());
             return ActionResult::VOID;
         }},
    });
    AppScene scene(QStringLiteral("vy_zev"));
    scene.Start();

    EXPECT_TRUE(TextCommands::DoAction("changeView", "REVIEW"));
    EXPECT_FALSE(TextCommands::DoAction("noSuchCommand", "REVIEW"));
    EXPECT_EQ(TextCommands::ReadModelProperty("activeView"), "REVIEW");
    EXPECT_EQ(TextCommands::ReadModelProperty("previousView"), "START");

    scene.model.SensorDataM()->SetCurrentY(1.25f);
    EXPECT_EQ(TextCommands::ReadModelProperty("SensorDataM.CurrentY"), "1.25");
    // The first letter's case does not matter in a path, and a unit without a reading shows NaN.
    EXPECT_EQ(TextCommands::ReadModelProperty("sensorDataS.currentY"), "NaN");
    EXPECT_EQ(TextCommands::ReadModelProperty("UnitSystem"), "METRIC");
    // The method is an object, shown by the key of its type.
    EXPECT_EQ(TextCommands::ReadModelProperty("measurementMethod"), "TRIPOINT");
    EXPECT_EQ(TextCommands::ReadModelProperty("laserHitM"), "false");
    scene.model.TargetValues = AppModel::TargetValuesType::FEET;
    EXPECT_EQ(TextCommands::ReadModelProperty("targetValues"), "FEET");
    EXPECT_EQ(TextCommands::ReadModelProperty("ToleranceLevel"), "1");
    EXPECT_EQ(TextCommands::ReadModelProperty("myQueue"), "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(TextCommands::ReadModelProperty("noSuchProperty"), std::nullopt);
    // A path that goes on past a plain value gives no result, just like an unknown name.
    EXPECT_EQ(TextCommands::ReadModelProperty("activeView.deeper"), std::nullopt);

    // Written back by name: enumerations by their keys, numbers as numbers.
    EXPECT_TRUE(TextCommands::WriteModelProperty("angleClockGuidePopup", "ACTIVE"));
    EXPECT_EQ(scene.model.AngleClockGuidePopup(), AppModel::PopupState::ACTIVE);
    EXPECT_TRUE(TextCommands::WriteModelProperty("ToleranceLevel", "3"));
    EXPECT_EQ(scene.model.ToleranceLevel(), 3);
    // An unknown key is refused and the property keeps its value.
    EXPECT_FALSE(TextCommands::WriteModelProperty("angleClockGuidePopup", "SOMETIMES"));
    EXPECT_EQ(scene.model.AngleClockGuidePopup(), AppModel::PopupState::ACTIVE);
    EXPECT_FALSE(TextCommands::WriteModelProperty("noSuchProperty", "1"));
}

}  // namespace
