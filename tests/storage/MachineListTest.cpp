/*
 * Drives the machine list screen from its folders on the disk to the model that the other screens
 * use. A test writes work orders and machines with the fixture's helpers, calls enter to build the
 * rows, and then taps, sorts, confirms, returns or deletes. The results are read from the rows,
 * the shared model, the coupling and foot values and the small recording doubles for pictures,
 * settings button, review and machine look. Animations move only when tick advances the frame
 * loop. Row numbers hold only until the list is sorted or rebuilt, so folders are looked up by
 * name.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "calc/Tolerance.h"
#include "core/formats/ValueFormats.h"
#include "platform/Assets.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/ScreenshotToolkit.h"
#include "storage/CloudHelpers.h"
#include "storage/MachineListController.h"
#include "storage/TextFiles.h"
#include "tests/core/NavigatorFixture.h"
#include "view/settings/SettingsButtonRequests.h"

namespace {

using Status = WorkOrderStatus::Status;
using Sync = WorkOrderSyncStatus::Status;
using Order = MachineList::SortOrder;
using ViewId = AppModel::ViewId;
using Kind = IGUIScenes::Scene;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Loads a picture only for a machine's "machine.image" that is there.
struct Pictures : platform::ScreenshotToolkit {
    // Keeps the requested file names in order, so a test can show when a picture was loaded and
    // also that none was.
    QStringList loaded;
    void SaveScreenshot(const QString&, const QString&, const QString&, const QRect&) override {}
    bool SavePng(const QImage&, const QString&) override { return false; }
    QImage LoadImage(const QString& path) override {
        loaded << QFileInfo(path).fileName();
        // An image with a size is not null, which is what lets a test tell a loaded thumbnail from
        // an absent one.
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    }
};

struct Requests : SettingsButtonRequests {
    bool hidden = false;
    void HideSettingsButton(const void*, bool hide) override { hidden = hide; }
};

struct Review : MachineListController::Review {
    int updates = 0;
    void UpdateUI() override { ++updates; }
};

struct Look : MachineListController::MachineLook {
    QList<int> types, colors;
    void SelectMachine(int type) override { types << type; }
    void setColor(int index) override { colors << index; }
};

// A list whose folders refuse to go.
class StuckFolders : public MachineListController {
public:
    using MachineListController::MachineListController;

protected:
    // Reports failure and leaves the disk alone, as a folder that is in use would.
    bool RemoveFolder(const QString&) override { return false; }
};

// Without an argument this is the user's folder itself.
QString user(const QString& sub = {}) {
    return QDir(CloudHelpers::UserSavePath()).filePath(sub);
}

void write(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(storage::WriteLines(path, lines));
}

// A record as the list reads it: name, date, unit, the resolutions, then extra lines.
QStringList record(const QString& name, QStringList extra = {}, const char* unit = "mm",
                   const char* date = "2026-01-10 09:00") {
    // The positions matter to the tests that damage a record: the date is entry 1 and the
    // resolution angle entry 4. Extra lines come after these six.
    QStringList lines{
        QStringLiteral("Machine name:\t") + name,   QStringLiteral("Date:\t") + date,
        QStringLiteral("Application:\tHorizontal"), QStringLiteral("Unit:\t") + QLatin1String(unit),
        QStringLiteral("Resolution Angle:\t0.001"), QStringLiteral("Resolution Offset:\t0.01")};
    return lines + extra;
}

// With these distances in its record a machine leads to the review after Confirm; without them it
// leads back to the start view.
const QStringList kDistances{"Dist S-M\t300", "Dist C-M\t120", "Dist M-F\t250", "Dist F-F\t400"};

class MachineListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        platform::Paths::setDataDir(data.path());
        // The reference distance is static and Confirm can change it, so each test starts again
        // from 100.
        AngleErrorFormat::SetAnglePerMetricDistance(100);
        controller = make<MachineListController>();
    }
    // The temporary tolerance is static too and would otherwise pass from one test to the next.
    void TearDown() override { Tolerance::customTolerances().TemporaryTolerance.reset(); }

    template <class C>
    std::unique_ptr<C> make() {
        // The parts are given by position, so their order here has to follow the declaration of
        // Parts.
        return std::make_unique<C>(MachineListController::Parts{
            &flow.model(), &flow.zev, &pictures, nullptr, &review, &settings, &look});
    }

    // A downloaded work order: its "work.order" (due in that many days, none for no due
    // date) and its record.
    QString workOrder(int id, std::optional<double> dueInDays, const QStringList& lines,
                      const QString& folder = {}) {
        // A folder of its own lets the folder name differ from the one that the id would give.
        const QString path = folder.isEmpty() ? CloudHelpers::WorkOrderSavePath(id) : folder;
        Tamrik::MobileApp::AlignmentClient::WorkOrder wo;
        wo.Id = id;
        wo.Title = QStringLiteral("Title %1").arg(id);
        wo.Description = QStringLiteral("Description %1").arg(id);
        // The days may be fractional: 3.5 days become 302400 seconds from now.
        if (dueInDays)
            wo.DueDate = QDateTime::currentDateTime().addSecs(qint64(*dueInDays * 86400));
        QDir().mkpath(path);
        EXPECT_TRUE(CloudHelpers::writeWoToFile(wo, QDir(path).filePath("work.order")));
        write(QDir(path).filePath("machine.data"), lines);
        return path;
    }
    QString machine(const QString& folderName, const QStringList& lines) {
        const QString path = QDir(CloudHelpers::MachineSavePath()).filePath(folderName);
        write(QDir(path).filePath("machine.data"), lines);
        return path;
    }
    // A measurement record of nine lines with its picture.
    static void measurement(const QString& folder, const QString& name) {
        // Six record lines and three empty ones make the nine that a measurement needs to be
        // counted.
        write(QDir(folder).filePath(name + ".txt"), record(name, {"", "", ""}));
        QFile picture(QDir(folder).filePath(name + ".jpg"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("jpeg");
    }

    void enter(Kind returnTo = Kind::Review) {
        // The return scene is set before the screen is entered. Tests that call OnEnter directly
        // keep the scene set here and only build the list again.
        controller->SetReturnScene(flow.sceneOf(returnTo));
        controller->OnEnter();
    }
    void tick(double seconds) {
        // Advances in whole frames, so 0.5 s takes 30 ticks; the 1e-9 keeps rounding from adding
        // an extra one.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            platform::FrameLoop::instance().tick(1.0 / 60);
    }
    MachineList& list() { return *controller->machineList(); }
    int row(const QString& folderName) {
        for (int i = 0; i < list().Length(); ++i) {
            if (QFileInfo(list().item(i).path).fileName() == folderName)
                return i;
        }
        // Not a fatal failure: the test goes on with -1, and the message names the folder that was
        // missing.
        ADD_FAILURE() << "no row " << folderName.toStdString();
        return -1;
    }
    const MachineList::Item& item(const QString& folderName) {
        return list().item(row(folderName));
    }
    QStringList order() {
        QStringList names;
        for (int i = 0; i < list().Length(); ++i)
            names << QFileInfo(list().item(i).path).fileName();
        return names;
    }
    // Selects the row and confirms it.
    void confirm(const QString& folderName) {
        list().OnSelected(row(folderName));
        controller->OnConfirmButtonPressed();
    }

    QTemporaryDir data;
    Workflow flow{QStringLiteral("vy_zev")};
    Pictures pictures;
    Review review;
    Requests settings;
    Look look;
    std::unique_ptr<MachineListController> controller;
};

}  // namespace

TEST_F(MachineListTest, RowsShowTheirStatusSyncAndButtonsByKind) {
    // Due in 3.5 days counts as soon, while 6 days for the next work order does not. The
    // measurement is what makes the done button appear.
    measurement(workOrder(1, 3.5, record("Soon")), "Run");
    workOrder(2, 6, record("Later"));
    measurement(workOrder(3, -1, record("Late")), "Run");
    const QString done = workOrder(4, 30, record("Done"));
    // An empty marker is enough. It wins over the due date, which is still 30 days off.
    write(QDir(done).filePath("workorder.done"), {});
    workOrder(5, std::nullopt, record("Undated"));
    machine("Mdir_Pump", record("Pump"));
    enter();
    const struct {
        const char* folder;
        Status status;
        Sync sync;
        bool setDone, upload;
    } rows[] = {
        {"WOdir1", Status::DUE_SOON, Sync::UPLOADED, true, false},
        // Without measurements there is nothing to mark done, and nothing to upload yet.
        {"WOdir2", Status::NEW, Sync::UPLOADED, false, false},
        {"WOdir3", Status::OVERDUE, Sync::UPLOADED, true, false},
        {"WOdir4", Status::COMPLETED, Sync::UPDATED, false, true},
        // Without a due date nothing is late.
        {"WOdir5", Status::NEW, Sync::UPLOADED, false, false},
        {"Mdir_Pump", Status::NONE, Sync::UPDATED, false, true},
    };
    ASSERT_EQ(list().Length(), 6);
    // In this table the upload button goes together with UPDATED, the state of rows that have
    // something to send.
    for (const auto& r : rows) {
        const MachineList::Item& it = item(QString::fromLatin1(r.folder));
        EXPECT_EQ(it.status, r.status) << r.folder;
        EXPECT_EQ(it.syncStatus, r.sync) << r.folder;
        EXPECT_EQ(it.setDoneButton, r.setDone) << r.folder;
        EXPECT_EQ(it.uploadButton, r.upload) << r.folder;
    }
    const QModelIndex first = list().index(row("WOdir1"));
    EXPECT_EQ(first.data(MachineList::DescriptionRole), "Title 1\nDescription 1");
    EXPECT_EQ(first.data(MachineList::MachineNameRole), "Soon");
    // The row gets the current time when the list is built, so a few seconds of test run are
    // allowed for.
    EXPECT_LE(std::abs(item("WOdir5").date.secsTo(QDateTime::currentDateTime())), 5)
        << "an undated work order is dated at the rebuild";
    // Building the list must not load pictures; that waits until a row is open.
    EXPECT_TRUE(pictures.loaded.isEmpty());
}

TEST_F(MachineListTest, RecordsThatCannotBeBuiltGetNoRowAndOnlyThoseWithoutApplicationGo) {
    // This record has no application line, which is the one defect that makes the list delete the
    // file of a work order.
    const QString noApplication = workOrder(1, 10, {"Machine name:\tX", "Unit:\tmm"});
    // Takes the name line, skips entry 1 and goes on from entry 2, so only the date is missing.
    const QString noDate = workOrder(2, 10, record("NoDate").mid(0, 1) + record("x").mid(2));
    QStringList badResolution = record("Bad");
    badResolution[4] = QStringLiteral("Resolution Angle:\tfine");
    const QString resolution = workOrder(3, 10, badResolution);
    // It lacks the application as well, but it is a local machine, and its file has to stay.
    const QString localBad = machine("Mdir_Bad", {"Machine name:\tBad"});
    workOrder(4, 10, record("Good"));
    machine("Mdir_Pump", record("Pump"));
    platform::LogCapture log;
    enter();
    EXPECT_TRUE(log.contains("Deleting invalid machine data file from WO with id: 1"));
    EXPECT_FALSE(log.contains("Deleting invalid machine data file from WO with id: 2"));
    QStringList listed = order();
    // Only the set of rows matters here, so the names are sorted to be independent of the list's
    // own order.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"Mdir_Pump", "WOdir4"}));
    EXPECT_FALSE(QFileInfo::exists(noApplication + "/machine.data"));
    for (const QString& kept : {noDate, resolution, localBad})
        EXPECT_TRUE(QFileInfo::exists(kept + "/machine.data")) << kept.toStdString();
}

TEST_F(MachineListTest, EveryActionOnARowActsOnTheFolderItWasReadFrom) {
    // Folders whose names the records do not give back.
    const QString pump = machine("Mdir_Pump(1)", record("Pump", kDistances));
    machine("Mdir_Pump", record("Pump", kDistances, "mm", "2020-01-01 00:00"));
    const QString order = workOrder(7, 10, record("Fan"), user("WOdir70"));
    measurement(order, "Run");
    enter();

    confirm("Mdir_Pump(1)");
    EXPECT_EQ(flow.model().CurrentSaveFolder, pump);
    EXPECT_EQ(flow.model().CurrentMachineName, "Pump");
    // Confirm has left the screen, so it is entered again, and the row is looked up anew.
    controller->OnEnter();
    controller->OnPdfButtonClicked(row("Mdir_Pump(1)"));
    EXPECT_EQ(flow.model().PdfSearchFolder, pump);

    controller->OnSetDoneButtonClicked(row("WOdir70"));
    EXPECT_TRUE(QFileInfo::exists(order + "/workorder.done"));
    // A marker written by id would have gone to WOdir7, so that folder must not have come into
    // being.
    EXPECT_FALSE(QFileInfo::exists(CloudHelpers::WorkOrderSavePath(7)));
    EXPECT_EQ(item("WOdir70").status, Status::COMPLETED);

    controller->OnDeleteButtonClicked(row("Mdir_Pump(1)"));
    EXPECT_FALSE(QFileInfo::exists(pump));
    // The other machine named Pump must survive the deletion.
    EXPECT_TRUE(QFileInfo::exists(CloudHelpers::LocalMachineSavePath("Pump")));
    // The deleted folder was the current place for saving, so the model falls back to the default
    // folder.
    EXPECT_EQ(flow.model().CurrentSaveFolder, CloudHelpers::DefaultSavePath());
    EXPECT_EQ(flow.model().CurrentMachineName, "Pump") << "deleting a machine keeps its name";
    controller->OnDeleteButtonClicked(row("WOdir70"));
    EXPECT_FALSE(QFileInfo::exists(order));
    // The local variable order hides the method of that name, hence this->.
    EXPECT_EQ(this->order(), QStringList{"Mdir_Pump"});
}

TEST_F(MachineListTest, DoneAndDeleteOfTheCurrentWorkOrderClearIt) {
    for (const bool del : {false, true}) {
        // The measurement is needed because only a work order that has one can be marked done.
        measurement(workOrder(8, 10, record("Fan")), "Run");
        enter();
        confirm("WOdir8");
        ASSERT_EQ(flow.model().CurrentWorkOrderId, 8);
        EXPECT_EQ(flow.model().CurrentSaveFolder, CloudHelpers::WorkOrderSavePath(8));
        EXPECT_EQ(flow.model().CurrentWoTitle, "Title 8");
        controller->OnEnter();
        EXPECT_TRUE(controller->workOrderSymbol());
        EXPECT_TRUE(list().item(row("WOdir8")).expanded) << "the current work order starts open";
        if (del)
            controller->OnDeleteButtonClicked(row("WOdir8"));
        else
            controller->OnSetDoneButtonClicked(row("WOdir8"));
        // -1 stands for no current work order. Marking done and deleting must both clear the id,
        // the names and the save folder.
        EXPECT_EQ(flow.model().CurrentWorkOrderId, -1) << del;
        EXPECT_EQ(flow.model().CurrentMachineName, "") << del;
        EXPECT_EQ(flow.model().CurrentWoTitle, "") << del;
        EXPECT_EQ(flow.model().CurrentSaveFolder, CloudHelpers::DefaultSavePath()) << del;
        EXPECT_FALSE(controller->workOrderSymbol()) << del;
        // Marking done keeps the folder, as it still has to be uploaded; deleting removes it.
        EXPECT_EQ(QFileInfo::exists(CloudHelpers::WorkOrderSavePath(8)), !del);
        // After the done round the folder is still there, so it is removed by hand to give the
        // delete round a fresh start.
        QDir(CloudHelpers::WorkOrderSavePath(8)).removeRecursively();
    }
}

TEST_F(MachineListTest, AFolderThatCannotBeDeletedIsToldAndListedFromTheDisk) {
    controller = make<StuckFolders>();
    workOrder(9, 10, record("Fan"));
    machine("Mdir_Pump", record("Pump"));
    enter();
    for (const char* folder : {"WOdir9", "Mdir_Pump"}) {
        controller->OnDeleteButtonClicked(row(QString::fromLatin1(folder)));
        EXPECT_FALSE(controller->message().isEmpty()) << folder;
        // The rows come from the disk again, so a folder that could not be removed must still be
        // listed.
        EXPECT_EQ(list().Length(), 2) << folder;
    }
    // The message belongs to the failed deletion and is gone when the screen is entered again.
    controller->OnEnter();
    EXPECT_TRUE(controller->message().isEmpty());
}

TEST_F(MachineListTest, TapsOpenOneRowAtATimeAndTheNextOnlyOnceTheFirstHasClosed) {
    machine("Mdir_A", record("A", {}, "mm", "2026-01-01 00:00"));
    machine("Mdir_B", record("B", {}, "mm", "2026-01-02 00:00"));
    workOrder(3, 10, record("C"));
    enter();
    // No sort or rebuild follows in this test, so the two numbers stay good to its end.
    const int a = row("Mdir_A"), b = row("Mdir_B");
    list().OnSelected(a);
    EXPECT_EQ(list().CurrentSelected(), a);
    EXPECT_TRUE(controller->confirmButton()->isInteractable());
    EXPECT_TRUE(controller->confirmButton()->Guided());
    // The extra 0.05 s makes sure that the last frame of the opening has passed.
    tick(MachineList::duration + 0.05);
    EXPECT_DOUBLE_EQ(list().item(a).height, MachineList::expandedHeight);
    EXPECT_EQ(pictures.loaded, QStringList{}) << "no picture without machine.image";

    list().OnSelected(b);
    EXPECT_EQ(list().CurrentSelected(), b);
    EXPECT_FALSE(list().item(a).expanded);
    // Closing takes a third of the opening time. At 0.04 s before that point B must still be shut;
    // the next 0.1 s carries the clock about 0.06 s past it, where A is closed and B has begun to
    // open.
    tick(MachineList::duration / 3 - 0.04);
    EXPECT_FALSE(list().item(b).expanded) << "B waits for A to close";
    EXPECT_DOUBLE_EQ(list().item(b).height, MachineList::collapsedHeight);
    tick(0.1);
    EXPECT_TRUE(list().item(b).expanded);
    EXPECT_DOUBLE_EQ(list().item(a).height, MachineList::collapsedHeight);
    tick(MachineList::duration + 0.05);
    EXPECT_DOUBLE_EQ(list().item(b).height, MachineList::expandedHeight);

    // A tap on the selected row closes it and clears the selection, and that locks the confirm
    // button again.
    list().OnSelected(b);
    EXPECT_EQ(list().CurrentSelected(), -1);
    EXPECT_FALSE(list().item(b).expanded);
    EXPECT_FALSE(controller->confirmButton()->isInteractable());
    EXPECT_FALSE(controller->confirmButton()->Guided());

    // Confirm without a selection only goes back.
    controller->OnExit();
    EXPECT_FALSE(settings.hidden);
    EXPECT_FALSE(controller->machineListPanel());
}

TEST_F(MachineListTest, AnOpenedRowScrollsIntoViewOnlyWhenItsLowerEdgeLiesBeyond744) {
    // The dates rise with the number and the list starts sorted by date, so row i is machine i.
    for (int i = 0; i < 10; ++i)
        machine(QStringLiteral("Mdir_%1").arg(i),
                record(QString::number(i), {}, "mm",
                       qPrintable(QStringLiteral("2026-01-%1 00:00").arg(i + 10))));
    enter();
    // A row's upper edge lies at 104 times its number and an open row is 304 high. Row 9 ends at
    // 936 + 304 = 1240, so the list scrolls to 496. Row 2 spans 208 to 512, which lies within the
    // 80 to 824 in view after row 5, so nothing moves.
    const struct {
        int row;
        double scrollY;
    } taps[] = {
        {4, 0},                    // 104 * 4 + 304 = 720 lies within 744
        {5, 104 * 5 + 304 - 744},  // 824: up by 80
        {2, 104 * 5 + 304 - 744},  // already in view: stays
        {9, 104 * 9 + 304 - 744},
    };
    for (const auto& tap : taps) {
        list().OnSelected(tap.row);
        tick(0.5);
        EXPECT_DOUBLE_EQ(list().scrollY(), tap.scrollY) << tap.row;
    }
}

TEST_F(MachineListTest, FourSortOrdersWithTheirArrowsOutliveARebuild) {
    // The names mix upper and lower case on purpose: sorted without regard to case they give A, b,
    // c, D, while plain character order would give A, D, b, c.
    machine("Mdir_b", record("b", {}, "mm", "2020-01-03 00:00"));
    machine("Mdir_A", record("A", {}, "mm", "2020-01-01 00:00"));
    measurement(workOrder(1, 20, record("c")), "Run");
    write(CloudHelpers::WorkOrderSavePath(1) + "/workorder.done", {});
    workOrder(2, -2, record("D"));
    enter();
    // By date, ascending, at first: the due dates and the records' dates.
    EXPECT_EQ(order(), (QStringList{"Mdir_A", "Mdir_b", "WOdir2", "WOdir1"}));

    // The presses build on each other. The first press on another column sorts descending and a
    // second on the same one turns it round. Rows that tie stand as they did before the press: by
    // work order status the two machines stay A before b, as the name sort left them.
    const struct {
        void (MachineList::*press)();
        Order order;
        bool descending;
        QStringList rows;
    } presses[] = {
        {&MachineList::OnSortByMachineNameButtonPressed,
         Order::MACHINE_NAME,
         true,
         {"WOdir2", "WOdir1", "Mdir_b", "Mdir_A"}},
        {&MachineList::OnSortByMachineNameButtonPressed,
         Order::MACHINE_NAME,
         false,
         {"Mdir_A", "Mdir_b", "WOdir1", "WOdir2"}},
        {&MachineList::OnSortByWorkOrderStatusButtonPressed,
         Order::WORK_ORDER_STATUS,
         true,
         {"WOdir1", "WOdir2", "Mdir_A", "Mdir_b"}},
        {&MachineList::OnSortBySyncStatusButtonPressed,
         Order::SYNC_STATUS,
         true,
         {"WOdir2", "WOdir1", "Mdir_A", "Mdir_b"}},
        {&MachineList::OnSortByDateButtonPressed,
         Order::DATE,
         true,
         {"WOdir1", "WOdir2", "Mdir_b", "Mdir_A"}},
    };
    for (const auto& p : presses) {
        (list().*p.press)();
        EXPECT_EQ(order(), p.rows) << int(p.order);
        EXPECT_EQ(list().sortOrder(), p.order);
        EXPECT_EQ(list().arrow(p.order).descending(), p.descending);
        // Just one arrow may be marked, that of the order in use.
        for (const Order other :
             {Order::WORK_ORDER_STATUS, Order::MACHINE_NAME, Order::DATE, Order::SYNC_STATUS})
            EXPECT_EQ(list().arrow(other).Selected(), other == p.order);
    }
    controller->OnEnter();
    // The rebuild must keep the order of the last press, by date and descending, and not go back
    // to the ascending start.
    EXPECT_EQ(order(), presses[4].rows);
    EXPECT_TRUE(list().dateSortArrow()->Selected());
}

TEST_F(MachineListTest, RowsOfOneDaySortByTheirStoredTimeNotByTheShownDate) {
    // The metric date text has no time; the rows still sort by it.
    machine("Mdir_A", record("A", {}, "mm", "2020-01-01 09:00"));
    machine("Mdir_B", record("B", {}, "mm", "2020-01-01 07:00"));
    enter();
    EXPECT_EQ(list().index(0).data(MachineList::DateRole), "2020-01-01");
    EXPECT_EQ(order(), (QStringList{"Mdir_B", "Mdir_A"}));
}

TEST_F(MachineListTest, ConfirmLoadsTheMachineAndReturnsByItsDistances) {
    machine("Mdir_Pump",
            record("Pump",
                   kDistances + QStringList{"Dist FS-FS\t500", "Dist FS-F\t150", "Diameter C\t200",
                                            "TO V A\t+0.4", "TO H O\t-0.02", "TO V FM1\t+0.10",
                                            "Stationary machine type\t-3", "Motor color\t2"}));
    // It has a foot distance and a target angle but no coupling distances, which decides where
    // Confirm leads.
    workOrder(4, 10, record("Fan", {"Dist F-F\t300", "TO H A\t+0.2"}));
    // Set beforehand to tell the two ways out apart: Confirm leaves the flag alone, and after the
    // returns at the end it is cleared.
    flow.model().ConfigurationGoingOn = true;
    enter();
    confirm("Mdir_Pump");
    // The coupling diameter of the record, 200, becomes the reference distance for angles and
    // replaces the 100 from SetUp.
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 200);
    EXPECT_FLOAT_EQ(flow.zev.S2M(), 300);
    EXPECT_FLOAT_EQ(flow.zev.Fs2F(), 150);
    EXPECT_TRUE(std::isnan(flow.zev.SS()));
    // The record gives the angle as a distance over the diameter, so +0.4 over 200 is a slope of
    // 0.002.
    EXPECT_FLOAT_EQ(flow.coupling.VerticalAngle(), 0.4f / 200);
    EXPECT_FLOAT_EQ(flow.coupling.HorizontalOffset(), -0.02f);
    EXPECT_FLOAT_EQ(flow.feet.VerticalFootM1(), 0.1f);
    // The record holds targets for the coupling and one for a foot; a single foot target is enough
    // to choose the feet.
    EXPECT_EQ(flow.model().TargetValues, AppModel::TargetValuesType::FEET) << "feet win";
    // The negative machine type of the record arrives as 0, while the color goes through
    // unchanged.
    EXPECT_EQ(look.types, QList<int>{0});
    EXPECT_EQ(look.colors, QList<int>{2});
    EXPECT_EQ(flow.state(), "REVIEW Review");
    EXPECT_EQ(controller->GetCurrentWorkOrder()->MachineName, "Pump");

    // A downloaded work order has no coupling distances: back to the start view.
    controller->OnEnter();
    confirm("WOdir4");
    EXPECT_EQ(flow.model().CurrentWorkOrderId, 4);
    EXPECT_EQ(flow.model().TargetValues, AppModel::TargetValuesType::COUPLING);
    EXPECT_EQ(flow.state(), "START Review");
    EXPECT_TRUE(flow.model().ConfigurationGoingOn) << "Confirm leaves the configuration alone";

    // Return goes back as it came, by the distances in use and for the result screen.
    const struct {
        Kind returnTo;
        const char* state;
    } returns[] = {{Kind::Review, "START Review"},
                   {Kind::Result, "RESULT Result"},
                   {Kind::Shims, "RESULT Shims"}};
    for (const auto& r : returns) {
        enter(r.returnTo);
        controller->OnReturnButtonPressed();
        EXPECT_EQ(flow.state(), r.state);
    }
    EXPECT_FALSE(flow.model().ConfigurationGoingOn);
}

TEST_F(MachineListTest, AnInchRecordsCouplingTargetAnglesLoadAsTheSlopesThatWereSaved) {
    // 2 mils across a 4" coupling.
    machine("Mdir_Pump",
            record("Pump", {"Diameter C\t4\"", "TO V A\t+2.0", "TO H A\t-1.0"}, "inch"));
    enter();
    confirm("Mdir_Pump");
    // A mil is 0.0254 mm and 4 inches are 101.6 mm, so 2 mils give 0.0508 / 101.6 = 0.0005.
    // Leaving either value in inches would put the slope far off.
    EXPECT_FLOAT_EQ(flow.coupling.VerticalAngle(), 2.0f * 0.0254f / 101.6f);
    EXPECT_FLOAT_EQ(flow.coupling.HorizontalAngle(), -1.0f * 0.0254f / 101.6f);
}

TEST_F(MachineListTest, AnUnusableDiameterKeepsTheAngleReferenceDistance) {
    // Differs from the 100 of SetUp, so a fall back to that value would be noticed.
    AngleErrorFormat::SetAnglePerMetricDistance(150);
    platform::LogCapture log;
    // Three kinds of unusable diameter: no line at all, zero, and text that reads as NaN. None of
    // them may become the divisor for angles.
    for (const char* diameter :
         std::initializer_list<const char*>{nullptr, "Diameter C\t0", "Diameter C\tNaN"}) {
        QStringList extra{"TO V A\t+0.3"};
        if (diameter)
            extra << QString::fromLatin1(diameter);
        machine("Mdir_Pump", record("Pump", extra));
        enter();
        confirm("Mdir_Pump");
        EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 150) << diameter;
    }
    // A record without a usable diameter is an ordinary case and must not log a warning.
    for (const auto& entry : log.entries())
        EXPECT_NE(entry.level, platform::LogLevel::Warning) << entry.text.toStdString();
}

TEST_F(MachineListTest, TheToleranceIsMatchedInTheRecordsOwnUnits) {
    // In the first two cases the app and the record use different units. A match made in the app's
    // units would compare inch values with the metric table, or the reverse, and miss the level.
    const struct {
        bool appMetric;
        const char* unit;
        const char* diameter;
        const char* rpm;
        const char* angle;
        const char* offset;
        int level;
    } cases[] = {
        // The inch table runs from fast to slow, the metric one from slow to fast.
        {true, "inch", "1\"", "3600", "0.5", "2.0", 3},
        {false, "mm", "100", "2000-3000", "0.07", "0.07", 2},
        {true, "mm", "200", "3000-4000", "0.12", "0.05", 2},
        {false, "inch", "2.00\"", "1200", "2.0", "6.0", 2},
        {true, "mm", "100", "1500", "0.3", "0.2", -1},
    };
    for (const auto& c : cases) {
        // The app's unit is switched before the record is loaded, so that the level is looked up
        // under the combination of this case.
        flow.model().SetUnitSystem(c.appMetric ? UnitSystem::METRIC : UnitSystem::IMPERIAL);
        machine("Mdir_Pump", record("Pump",
                                    {QStringLiteral("Diameter C\t") + c.diameter,
                                     QStringLiteral("Rpm:\t") + c.rpm,
                                     QStringLiteral("Tolerance Angle:\t") + c.angle,
                                     QStringLiteral("Tolerance Offset:\t") + c.offset},
                                    c.unit));
        enter();
        confirm("Mdir_Pump");
        EXPECT_EQ(flow.model().ToleranceLevel(), c.level) << c.rpm;
    }
    // The last case matches no level and gives -1, so its own speed, angle and offset are kept as
    // the temporary tolerance. It has to stay last, since this check follows the loop.
    const auto& temporary = Tolerance::customTolerances().TemporaryTolerance;
    ASSERT_TRUE(temporary);
    EXPECT_EQ(temporary->Label, "1500");
    EXPECT_FLOAT_EQ(temporary->Angle, 0.3f);
    EXPECT_FLOAT_EQ(temporary->Offset, 0.2f);
}

TEST_F(MachineListTest, SoftFootIsClearedOnlyForAnotherMachine) {
    machine("Mdir_Pump", record("Pump"));
    machine("Mdir_Fan", record("Fan"));
    workOrder(5, 10, record("Pump"));
    // The sequence matters, because each step compares with the machine confirmed before it.
    // WOdir5 also carries the name Pump, yet it counts as another machine than the local one.
    const struct {
        const char* folder;
        bool cleared;
    } confirms[] = {{"Mdir_Pump", true},
                    {"Mdir_Pump", false},
                    {"WOdir5", true},
                    {"WOdir5", false},
                    {"Mdir_Fan", true}};
    for (const auto& c : confirms) {
        // The values are set anew in each round, as the round before may have cleared them; a
        // cleared foot reads as NaN.
        flow.model().SetSoftFootValue(1, 0.05f);
        flow.model().SetSoftFootValue(4, -0.02f);
        enter();
        confirm(QString::fromLatin1(c.folder));
        EXPECT_EQ(std::isnan(flow.model().SoftFootValue(1)), c.cleared) << c.folder;
        EXPECT_EQ(std::isnan(flow.model().SoftFootValue(4)), c.cleared) << c.folder;
    }
}

TEST_F(MachineListTest, TheScreenComesAndGoesWithItsSymbolsButtonsAndThumbnail) {
    const QString pump = machine("Mdir_Pump", record("Pump"));
    // Only the presence and name of this file count. Its content is never decoded, as the picture
    // double returns an image of its own.
    QFile image(pump + "/machine.image");
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.write("png");
    image.close();
    measurement(pump, "Run");
    enter();
    EXPECT_TRUE(controller->machineListPanel());
    EXPECT_TRUE(settings.hidden);
    // The review is brought up to date once on entering and once more on leaving, hence 2 at the
    // end.
    EXPECT_EQ(review.updates, 1);
    EXPECT_FALSE(controller->workOrderSymbol());
    EXPECT_FALSE(controller->syncButton()->isInteractable()) << "no one is logged in";
    list().OnSelected(row("Mdir_Pump"));
    EXPECT_TRUE(item("Mdir_Pump").pdfEnabled);
    EXPECT_FALSE(item("Mdir_Pump").uploadEnabled);
    EXPECT_TRUE(list().Thumbnail(row("Mdir_Pump")).isNull()) << "loaded once the row is open";
    // The thumbnail is loaded when the row has finished opening, so the clock has to run past the
    // whole animation.
    tick(MachineList::duration + 0.05);
    EXPECT_EQ(pictures.loaded, QStringList{"machine.image"});
    EXPECT_FALSE(list().Thumbnail(row("Mdir_Pump")).isNull());
    EXPECT_TRUE(item("Mdir_Pump").imageShown);
    controller->OnExit();
    EXPECT_FALSE(settings.hidden);
    EXPECT_EQ(review.updates, 2);
    // The row was still selected on leaving, but the confirm button must not stay usable off the
    // screen.
    EXPECT_FALSE(controller->confirmButton()->isInteractable());
}
