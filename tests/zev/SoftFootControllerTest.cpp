// The soft-foot screen: the four feet in turn with the save guided at the end, a revisit
// left or confirmed, the guide drawer and the twelve-o'clock guide, the unit switch, and
// the save of the picture with its record (names, refusals, failures).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/ports/IGUIScenes.h"
#include "core/sensors/SensorImpl.h"
#include "platform/Assets.h"
#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "platform/SceneLoader.h"
#include "platform/ScreenshotHandler.h"
#include "platform/ScreenshotToolkit.h"
#include "storage/TextFiles.h"
#include "tests/support/AllNavigators.h"
#include "view/SceneObjects.h"
#include "view/entry/InAppTextKeyboard.h"
#include "view/entry/NativeKeyboardController.h"
#include "view/scenes/ReviewScene.h"
#include "zev/SoftFootController.h"

namespace {

using ViewId = AppModel::ViewId;
using PopupState = AppModel::PopupState;
// Stands for no offset. NaN compares unequal even to itself, so the tests ask std::isnan for it.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Runs the clock in frames of a sixtieth of a second, so that timers and animations pass through
// their steps. The 1e-9 absorbs rounding: run(1.0 / 60) is exactly one frame and run(0.05) three.
void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
        platform::FrameLoop::instance().tick(1.0 / 60);
}

// The handlers' scenes: the screen's own and a review scene to leave to.
struct Scenes : IGUIScenes {
    // Both are null until the fixture fills them in. They are looked up at each call, so this
    // object can be handed to the context before the screen has made its scene.
    ScenePtr softfoot, review;
    ScenePtr GetScene(Scene kind) const override {
        return kind == Scene::Softfoot ? softfoot : kind == Scene::Review ? review : nullptr;
    }
    PerspectivePtr GetPerspective(Viewpoint viewpoint) const override {
        const auto s = std::dynamic_pointer_cast<SoftfootScene>(softfoot);
        return viewpoint == Viewpoint::SoftfootOverView && s ? s->SoftfootOverView : nullptr;
    }
    // A scene is recognised by its address, so only the very object stored here counts as that
    // kind.
    bool IsSceneOf(const IScene& scene, Scene kind) const override {
        return GetScene(kind).get() == &scene;
    }
};

// A small plain image in place of the real screen, so the pictures need no window.
struct Picture : platform::DesktopScreenshotToolkit::Capture {
    QImage Grab() override {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
};

// The pictures through the app's screenshots and the records through the checked writes,
// in one folder below a data folder of the test's own; a record write may be made to fail.
struct Files : ISoftFootSaver, platform::ScreenshotHandler::SaveFolder {
    // Plays two parts at once: the saver that the screen calls, and the folder that the screenshot
    // handler asks for its place.
    explicit Files(const QString& folder) : folder(folder) {}
    QString CurrentSaveFolder() const override { return folder; }
    QString ValidateFilename(const QString& name) const override {
        return handler.ValidateFilename(name);
    }
    // Passes the request to the real handler and reduces its answer to success or failure: an
    // empty path means that no picture was saved.
    QString SaveScreenshot(const QString& name, std::function<void()> taken,
                           std::function<void(bool)> saved) override {
        return handler.SaveScreenshot(
            name, [taken](const QImage&) { taken(); },
            [saved](const QString& path) { saved(!path.isEmpty()); });
    }
    bool WriteRecord(const QString& relative, const MeasurementRecord::Values& v,
                     QString* error) override {
        // Fails before any file is touched, so a refused record leaves nothing on disk, and the
        // caller gets the reason in error.
        if (failWrite) {
            *error = QStringLiteral("disk full");
            return false;
        }
        // The name is relative to the data folder and comes without its extension:
        // "UnspecifiedMeasurements/Softfoot" becomes Softfoot.txt beside the picture of that name.
        return storage::WriteLines(platform::Paths::dataFile(relative + QStringLiteral(".txt")),
                                   MeasurementRecord::SoftFootRecord(v), error);
    }

    QString folder;
    bool failWrite = false;
    // Each of these three takes the address of the one before or of this object, so their order
    // matters: the capture, the toolkit around it, then the handler.
    Picture picture;
    platform::DesktopScreenshotToolkit toolkit{&picture};
    platform::ScreenshotHandler handler{&toolkit, this};
};

struct SoftFoot : ::testing::Test {
    SoftFoot() {
        // Comes before anything that could write, so that records land in the temporary folder and
        // not in the user's data.
        platform::Paths::setDataDir(data.path());
        QDir().mkpath(files.folder);
        Navigators::RegisterAll();
        root = platform::SceneLoader::load(QStringLiteral("vy_zev"));
        // The root is shared beyond this fixture. It is set before the scene starts and cleared in
        // the destructor, as the nodes are freed with the fixture.
        SceneObjects::SetRoot(root.get());
        scene.context.SetGUIScenes(&scenes);
        scene.Start();
        model().SetUnitSystem(UnitSystem::METRIC);
        // The first of the two lights is on and the overview's is off, which is how a check
        // begins.
        standard.setActive(true);
        overview.setActive(false);
        screen.InitializeScene();
        // The scene can be fetched only after InitializeScene, and the handlers need it in place
        // before the check starts.
        scenes.softfoot = screen.GetScene();
        scenes.review = std::make_shared<ReviewScene>(platform::AnimationCurve{}, [] {});
        screen.Start();
        model().SetActiveView(ViewId::REVIEW);
    }
    ~SoftFoot() override { SceneObjects::SetRoot(nullptr); }

    AppModel& model() { return scene.model; }
    std::shared_ptr<SoftfootScene> softfoot() { return screen.GetScene(); }

    // The check from the review screen; the orchestrator's part, entering the scene at the
    // first foot, by hand.
    void start() {
        softfoot()->EnterScene(nullptr);
        softfoot()->SetCurrentPerspective(softfoot()->Softfoot1);
        Context::DoAction(Actions::ID::SoftFootStart, 1);
        run(0.1);
    }
    // Gives the active foot its value, then confirms it. The run afterwards lets the screen reach
    // the next foot, so the next call's ActiveFoot names that one.
    void measureAndConfirm(float value) {
        model().SetSoftFootValue(model().ActiveFoot(), value);
        screen.ConfirmFootButtonOnClick();
        run(1.5);
    }
    void measureAllFeet() {
        start();
        for (float value : {0.01f, 0.02f, 0.03f, 0.04f})
            measureAndConfirm(value);
    }
    // The M unit turned to r degrees.
    void turn(float r) { emit model().SensorDataM()->OnRChanged(r); }
    // The name prompt answered; run long enough for the picture and the record.
    void answer(const QString& name) {
        // The prompt opens a frame after the press, hence the single tick before it is checked. A
        // failed ASSERT leaves only this helper, and the calling test runs on.
        screen.SaveButtonOnClick();
        run(1.0 / 60);
        ASSERT_TRUE(fallback.isOpen());
        fallback.SetText(name);
        fallback.Done();
        run(0.05);
    }
    void connectUnits() {
        const SensorStatus on = SensorStatus::SELECTED | SensorStatus::CONNECTED;
        // The middle part of a unit's name is its type and the last its serial number:
        // "QX-M9-12345" appears in the save panel as "M9 12345".
        model().SetDiscoveredSensors(
            {std::make_shared<SensorImpl>(QStringLiteral("QX-M9-12345"), 2, DeviceType::M, on),
             std::make_shared<SensorImpl>(QStringLiteral("QX-S9-54321"), 1, DeviceType::S, on)});
    }
    QString folderFile(const QString& name) const { return QDir(files.folder).filePath(name); }
    static QStringList lines(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The file ends in a newline, which split turns into an empty last entry. Dropping it
        // makes the size the true number of lines. A file that cannot be opened gives an empty
        // list.
        QStringList out = QString::fromUtf8(f.readAll()).split(u'\n');
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }

    // Declared first, because the path of files is built from it and because it goes last: the
    // folder is deleted when its users are gone.
    QTemporaryDir data;
    Files files{QDir(data.path()).filePath(QStringLiteral("UnspecifiedMeasurements"))};
    std::unique_ptr<platform::Node> root;
    Scenes scenes;
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    InAppTextKeyboard fallback;
    // Without a native keyboard the prompts come up in the fallback, where answer() types the
    // name.
    NativeKeyboardController keyboard{nullptr, &fallback};
    platform::Node standard, overview, stick;
    SoftFootController screen{&model(), &keyboard, &files, {&standard, &overview}, &stick};
};

TEST_F(SoftFoot, TheFourFeetInTurnEndOnTheOverviewWithTheSaveGuided) {
    start();
    EXPECT_EQ(model().activeView(), ViewId::SOFT_FOOT1);
    EXPECT_TRUE(screen.softFootPanel());
    EXPECT_FALSE(screen.softFootOverviewPanel());
    // A foot without a value shows dashes, not a zero that could be taken for a measurement.
    EXPECT_EQ(screen.footValue(), "-----");
    for (int foot = 1; foot <= 4; ++foot) {
        SCOPED_TRACE(foot);
        EXPECT_EQ(screen.activeFoot(), foot);
        // Each foot gets its own value, 0.01 to 0.04, so a value in the wrong foot's place would
        // show up in the list below.
        model().SetSoftFootValue(foot, 0.01f * foot);
        EXPECT_EQ(screen.footValue(), QStringLiteral("0.0%1").arg(foot));
        screen.ConfirmFootButtonOnClick();
        // Only the last confirm leaves all four measured.
        EXPECT_EQ(screen.SaveButton.Guided(), foot == 4);
        EXPECT_FALSE(screen.ExitButton.Guided());
        run(1.5);
    }
    EXPECT_EQ(model().activeView(), ViewId::SOFTFOOT);
    EXPECT_FALSE(screen.softFootPanel());
    EXPECT_TRUE(screen.softFootOverviewPanel());
    EXPECT_EQ(screen.softFootValues(), (QStringList{"0.01", "0.02", "0.03", "0.04"}));
    EXPECT_FALSE(stick.active()) << "the live stick is hidden on the overview";
}

TEST_F(SoftFoot, ARevisitLeftForTheOverviewKeepsTheOldValueAConfirmTakesTheNew) {
    measureAllFeet();
    // The revisit clears the shown value but sets the old 0.02 aside, so it can return if the foot
    // is left unconfirmed.
    screen.RevisitFootButtonOnClick(2);
    run(1.5);
    EXPECT_EQ(model().activeView(), ViewId::SOFT_FOOT2);
    EXPECT_EQ(screen.softFootValues()[1], "-----");
    // Measured but never confirmed: going to the overview drops this 0.07 and restores 0.02.
    model().SetSoftFootValue(2, 0.07f);
    screen.GoToOverview();
    EXPECT_EQ(model().activeView(), ViewId::SOFTFOOT);
    EXPECT_EQ(model().ActiveFoot(), 0);
    EXPECT_FLOAT_EQ(model().SoftFoot2Value(), 0.02f);
    EXPECT_EQ(screen.softFootValues()[1], "0.02");
    // Back to NaN once the old value has been put back, so it cannot be restored again on a later
    // visit.
    EXPECT_TRUE(std::isnan(model().RevisitedFootOldValue));
    EXPECT_FALSE(standard.active());
    EXPECT_TRUE(overview.active());
    run(1.5);

    screen.RevisitFootButtonOnClick(2);
    EXPECT_TRUE(overview.active()) << "the regular light returns only after a while";
    // The overview light stays on through the start of the move. Only after revisitLightSeconds do
    // the two lights change over.
    run(SoftFootController::revisitLightSeconds + 0.05);
    EXPECT_TRUE(standard.active());
    EXPECT_FALSE(overview.active());
    measureAndConfirm(0.07f);
    EXPECT_EQ(model().activeView(), ViewId::SOFTFOOT);
    EXPECT_EQ(screen.softFootValues(), (QStringList{"0.01", "0.07", "0.03", "0.04"}));
    EXPECT_TRUE(screen.SaveButton.Guided());
}

// The drawer needs an offset and a rotation near twelve or six o'clock, the guide only a rotation
// away from both. Dismissing the guide removes the rotation from the question.
TEST_F(SoftFoot, TheDrawerAndTheTwelveOClockGuideFollowOffsetRotationAndDismissal) {
    start();
    const struct {
        float offset;
        float rotation;
        bool dismissed;
        bool drawer;
        PopupState guide;
    } cases[] = {
        {NaN, 0, false, false, PopupState::INACTIVE},
        {0.1f, 0, false, true, PopupState::INACTIVE},
        {0.1f, 45, false, false, PopupState::ACTIVE},
        // Past six o'clock counts as at it.
        {0.1f, 178, false, true, PopupState::INACTIVE},
        {NaN, 45, false, false, PopupState::ACTIVE},
        // Dismissed: the rotation no longer counts, and the guide stays away.
        {0.1f, 45, true, true, PopupState::DISMISSED},
        {NaN, 45, true, false, PopupState::DISMISSED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.offset << " at " << c.rotation << " dismissed " << c.dismissed);
        // Undismissed cases begin with the guide ACTIVE, so an expected INACTIVE must come from
        // the rule and not from the starting value. The rotation of 178 degrees is 2 short of 180
        // and hides the guide like 0 does.
        model().SetGuideTwelve(c.dismissed ? PopupState::DISMISSED : PopupState::ACTIVE);
        model().SetSoftFootOffset(c.offset);
        turn(c.rotation);
        run(SoftFootController::guideDrawerAnimationTime + 0.05);
        EXPECT_EQ(screen.drawerShown(), c.drawer);
        EXPECT_DOUBLE_EQ(screen.drawerShift(), c.drawer ? SoftFootController::drawerWidth : 0.0);
        EXPECT_EQ(model().GuideTwelve(), c.guide);
    }
    // Halfway out after half the time; back at once when no longer wanted.
    model().SetGuideTwelve(PopupState::INACTIVE);
    // Taking the offset away first makes the drawer start closed, so the half-way shift below is
    // measured from zero.
    model().SetSoftFootOffset(NaN);
    model().SetSoftFootOffset(0.2f);
    turn(0);
    run(SoftFootController::guideDrawerAnimationTime / 2);
    EXPECT_GT(screen.drawerShift(), 0.0);
    EXPECT_LT(screen.drawerShift(), SoftFootController::drawerWidth);
    // No tick follows: closing does not slide but sets the shift to zero at once.
    turn(45);
    EXPECT_EQ(screen.drawerShift(), 0.0);

    // On the overview neither rule applies.
    model().SetGuideTwelve(PopupState::INACTIVE);
    screen.GoToOverview();
    run(1.5);
    model().SetSoftFootOffset(0.2f);
    // On a foot, 45 degrees would bring up the guide and an offset could open the drawer. On the
    // overview both have to stay away, even after a second.
    turn(45);
    run(1);
    EXPECT_FALSE(screen.drawerShown());
    EXPECT_EQ(model().GuideTwelve(), PopupState::INACTIVE);
}

TEST_F(SoftFoot, TheUnitSwitchRewritesTheValuesAndTheUnit) {
    measureAllFeet();
    EXPECT_EQ(screen.unitLabel(), "[mm]");
    model().SetUnitSystem(UnitSystem::IMPERIAL);
    EXPECT_EQ(screen.unitLabel(), "[mils]");
    // One mil is 0.0254 mm, so 0.04 mm is 1.57 mils, shown with one decimal.
    EXPECT_EQ(screen.softFootValues()[3], "1.6") << "0.04 mm in mils";
    EXPECT_EQ(screen.footValue(), "-----") << "the overview has no active foot";
}

TEST_F(SoftFoot, ASaveWritesThePictureAndTheRecordSideBySideAndGuidesTheExit) {
    connectUnits();
    measureAllFeet();
    // The typed extension is not doubled: the panel shows "Softfoot", and the files are
    // Softfoot.jpg and Softfoot.txt.
    answer(QStringLiteral("Softfoot.jpg"));
    EXPECT_TRUE(screen.saveInfoPanel());
    // The buttons make way for the panel during the save and return after it.
    EXPECT_FALSE(screen.buttonsShown());
    const QStringList info = screen.saveInfo();
    ASSERT_EQ(info.size(), 6);
    EXPECT_EQ(info[0], "Softfoot");
    EXPECT_EQ(info[4], "S9 54321");
    EXPECT_EQ(info[5], "M9 12345");
    // Covers the delay before the picture, the time the saved panel stays up, and a little more
    // for the steps between.
    run(SoftFootController::screenshotDelay + SoftFootController::showSavedSeconds + 0.6);
    EXPECT_FALSE(screen.saveInfoPanel());
    EXPECT_TRUE(screen.buttonsShown());
    // The guiding passes from the save to the exit only when both the picture and the record have
    // been written.
    EXPECT_FALSE(screen.SaveButton.Guided());
    EXPECT_TRUE(screen.ExitButton.Guided());
    EXPECT_TRUE(QFile::exists(folderFile(QStringLiteral("Softfoot.jpg"))));
    const QStringList record = lines(folderFile(QStringLiteral("Softfoot.txt")));
    ASSERT_EQ(record.size(), 16);
    EXPECT_EQ(record[3], "Filename:\tUnspecifiedMeasurements/Softfoot.txt");
    EXPECT_EQ(record[9], "Sensor type M:\tM9");

    // The same name again: the picture exists, so "(1)" is added.
    answer(QStringLiteral("Softfoot"));
    EXPECT_EQ(screen.saveInfo().value(0), "Softfoot(1)");
    run(3.5);
    EXPECT_TRUE(QFile::exists(folderFile(QStringLiteral("Softfoot(1).jpg"))));
    // The record takes the numbered name of its picture, so the two still belong together and the
    // first pair is not overwritten.
    EXPECT_TRUE(QFile::exists(folderFile(QStringLiteral("Softfoot(1).txt"))));
}

TEST_F(SoftFoot, ARefusedNameOrAFailedRecordIsSaidAndLeavesTheExitUnguided) {
    measureAllFeet();
    // Two names that would lead out of or below the save folder, an empty one and one of blanks.
    // Each must bring a message and leave the screen ready for another try.
    for (const char* name : {"../Softfoot", "a/b", "", "  "}) {
        SCOPED_TRACE(name);
        answer(QString::fromLatin1(name));
        EXPECT_FALSE(screen.message().isEmpty());
        EXPECT_FALSE(screen.saveInfoPanel());
        EXPECT_TRUE(screen.buttonsShown());
        EXPECT_FALSE(screen.ExitButton.Guided());
    }
    run(3);
    EXPECT_TRUE(QDir(files.folder).entryList(QDir::Files).isEmpty());
    // "../Softfoot" would have put its record here, one level above the save folder, so this place
    // is checked as well.
    EXPECT_TRUE(QDir(data.path()).entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty());

    // A cancelled prompt changes nothing.
    screen.SaveButtonOnClick();
    run(1.0 / 60);
    fallback.Cancel();
    run(1);
    EXPECT_TRUE(screen.SaveButton.Guided());

    files.failWrite = true;
    // Lets the message of the refused names run out, so the one found after the failed write must
    // be new.
    run(SoftFootController::messageSeconds);
    EXPECT_TRUE(screen.message().isEmpty());
    answer(QStringLiteral("Softfoot"));
    run(3.5);
    EXPECT_FALSE(screen.message().isEmpty());
    EXPECT_FALSE(screen.saveInfoPanel());
    EXPECT_TRUE(screen.buttonsShown());
    EXPECT_FALSE(screen.ExitButton.Guided());
    EXPECT_TRUE(screen.SaveButton.Guided()) << "still to be saved";
    EXPECT_FALSE(QFile::exists(folderFile(QStringLiteral("Softfoot.txt"))));
    // The message goes with the check.
    softfoot()->ExitScene();
    EXPECT_TRUE(screen.message().isEmpty());
    EXPECT_FALSE(screen.screenShown());
}

// The M unit is selected and connected but its name ends after the type, and there is no S unit at
// all. Both cases give the same dashes in the panel.
TEST_F(SoftFoot, WithoutUnitsTheSavePanelShowsDashes) {
    measureAllFeet();
    // A name too short for a type and a serial number counts as no unit.
    model().SetDiscoveredSensors(
        {std::make_shared<SensorImpl>(QStringLiteral("QX-M9"), 2, DeviceType::M,
                                      SensorStatus::SELECTED | SensorStatus::CONNECTED)});
    answer(QStringLiteral("Softfoot"));
    // value() gives an empty string where the list is too short, so a panel without these rows
    // fails the comparison and does not crash the test.
    EXPECT_EQ(screen.saveInfo().value(4), "-----");
    EXPECT_EQ(screen.saveInfo().value(5), "-----");
    run(3.5);
    const QStringList record = lines(folderFile(QStringLiteral("Softfoot.txt")));
    // The record keeps all its 16 lines without units. The unknown entries hold dashes, so the
    // others stay in their places.
    ASSERT_EQ(record.size(), 16);
    EXPECT_EQ(record[9], "Sensor type M:\t-----");
    EXPECT_EQ(record[12], "Sensor serial no S:\t-----");
}

}  // namespace
