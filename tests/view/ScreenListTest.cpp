// The screens layer draws the rows of the screen list: one per screen that draws, made the
// first time its screen is needed and kept.
#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "core/dispatch/NullScene.h"
#include "tests/support/QtMessages.h"
#include "tests/view/ViewFixture.h"
#include "view/ScreenList.h"
#include "view/ScreenTable.h"

namespace {

// Stands in for a screen controller. The list reads a bool property by name and listens to its
// notify signal; the string property is there to be refused.
class FakeScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool panel READ panel NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    bool panel() const { return panel_; }
    QString title() const { return {}; }
    // Emits even when the value stays the same, which lets a test see whether the list drops
    // repeated notices.
    void Show(bool shown) {
        panel_ = shown;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    bool panel_ = false;
};

// Builds a row with no kind and a plain NullScene, since these tests look only at the panel. An
// empty panel makes a row that draws nothing.
ViewControllers::ScreenRow RowOf(const char* name, ViewControllers::ScreenPanel panel) {
    return ViewControllers::ScreenRow::Of<NullScene>(
        QLatin1String(name), std::nullopt, [] { return std::make_shared<NullScene>(); }, {},
        std::move(panel));
}

QVariant At(const ScreenList& list, int row, ScreenList::Role role) {
    return list.data(list.index(row), role);
}

// Of the six table rows only Review and Shims survive: Configuration has no panel, Empty names no
// component, and Typo and Text name unusable properties. Values, added directly, follows them, so
// the list rows are Review 0, Shims 1 and Values 2.
TEST(ScreenList, HoldsTheRowsThatDrawAndTellsWhenTheirScreenIsNeeded) {
    using ViewControllers::ScreenPanel;
    FakeScreen review, shims, configuration, values;
    // A property the screen lacks, or one that is no bool, leaves its row out.
    testsupport::expectQtMessage(QStringLiteral("has no bool property shown"));
    testsupport::expectQtMessage(QStringLiteral("has no bool property title"));
    ViewControllers::ScreenTable table;
    table.Add(
        RowOf("Review", ScreenPanel::Of(&review, QStringLiteral("qrc:/A/Review.qml"), "panel")));
    table.Add(RowOf("Configuration", {}));
    table.Add(RowOf("Empty", ScreenPanel::Of(&configuration, {}, "panel")));
    table.Add(RowOf("Typo", ScreenPanel::Of(&shims, QStringLiteral("qrc:/A/Shims.qml"), "shown")));
    table.Add(RowOf("Text", ScreenPanel::Of(&shims, QStringLiteral("qrc:/A/Shims.qml"), "title")));
    table.Add(RowOf("Shims", ScreenPanel::Of(&shims, QStringLiteral("qrc:/A/Shims.qml"), "panel")));
    // Shown before it is added, so the list must read the property's current value and cannot rely
    // on the signal alone.
    values.Show(true);

    ScreenList list;
    list.AddRows(table);
    list.Add(ScreenPanel::Of(&values, QStringLiteral("qrc:/A/Values.qml"), "panel"));
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(At(list, 0, ScreenList::ScreenRole).value<QObject*>(), &review);
    EXPECT_EQ(At(list, 1, ScreenList::ComponentRole).toUrl(),
              QUrl(QStringLiteral("qrc:/A/Shims.qml")));
    EXPECT_EQ(At(list, 2, ScreenList::NeededRole), QVariant(true));
    EXPECT_EQ(At(list, 1, ScreenList::NeededRole), QVariant(false));

    // Starts recording after the rows are in, so only changes of a screen's state are counted.
    QSignalSpy told(&list, &QAbstractItemModel::dataChanged);
    shims.Show(true);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0][0].toModelIndex().row(), 1);
    // Naming only the changed role spares the view from reading the component and screen of that
    // row again.
    EXPECT_EQ(told[0][2].value<QList<int>>(), QList<int>{ScreenList::NeededRole});
    EXPECT_EQ(At(list, 1, ScreenList::NeededRole), QVariant(true));
    // Told again only when it changed.
    shims.Show(true);
    // This screen was never shown, so the signal comes without a change and must not reach the
    // model's listeners.
    review.Show(false);
    EXPECT_EQ(told.size(), 1);
    shims.Show(false);
    EXPECT_EQ(told.size(), 2);
    EXPECT_EQ(At(list, 1, ScreenList::NeededRole), QVariant(false));
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ScreensLayer : public viewtest::OverlayQml {};

// A screen's component must be created on its first need, within the same call, since the test
// reads the item straight after Show without running an event loop.
TEST_F(ScreensLayer, MakesAScreenTheMomentItIsFirstNeededAndKeepsIt) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("FakePanel.qml"));
    {
        // The inner block closes and flushes the file before anything loads it.
        QFile qml(file);
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick\nItem { objectName: \"FakePanel\" }\n");
    }
    Load("ScreensLayer");
    FakeScreen screen, never;
    ScreenList& list = *overlay->screens();
    list.Add(
        ViewControllers::ScreenPanel::Of(&screen, QUrl::fromLocalFile(file).toString(), "panel"));
    // Its component does not exist, but as the screen is never shown, its slot simply stays empty.
    list.Add(
        ViewControllers::ScreenPanel::Of(&never, QStringLiteral("qrc:/None/Missing.qml"), "panel"));
    // What each row's slot holds, in row order.
    const auto made = [&] {
        // Loaders are recognised by class name and other children are skipped. A loader's item is
        // null until its component has been made, so null entries mean screens not needed yet.
        QList<QQuickItem*> items;
        for (QQuickItem* child : layer->childItems()) {
            if (child->inherits("QQuickLoader"))
                items.append(child->property("item").value<QQuickItem*>());
        }
        return items;
    };
    EXPECT_EQ(made(), (QList<QQuickItem*>{nullptr, nullptr}));

    screen.Show(true);
    QQuickItem* panel = made().value(0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->objectName(), QStringLiteral("FakePanel"));
    // The QML item sets no size of its own, so this width has to come from the layer.
    EXPECT_EQ(panel->width(), 1920);
    screen.Show(false);
    screen.Show(true);
    // Comparing the pointer shows that hiding and showing again reuses the first item; a new one
    // would have lost its state.
    EXPECT_EQ(made(), (QList<QQuickItem*>{panel, nullptr}));
}

}  // namespace

#include "ScreenListTest.moc"
