/*
 * Checks which symbols the auto-connect indicator shows as the Bluetooth state, the active view
 * and the unit statuses change. Each test pushes values into the model, and the started indicator
 * reacts; shown() then folds its flags into one short string, so a single comparison covers all
 * symbols at once.
 */
#include "tests/units/UnitsFixture.h"
#include "units/AutoConnectBT.h"

namespace {

using testsupport::UnitsFixture;
using CommState = AppModel::CommState;
using ConnectionState = AppModel::ConnectionState;
using ViewId = AppModel::ViewId;
using S = SensorStatus;

class AutoConnectBTTest : public UnitsFixture {
protected:
    AutoConnectBTTest() { indicator.Start(); }

    QString shown() const {
        // When the indicator is off, the symbol flags are not looked at.
        if (!indicator.autoConnect())
            return QStringLiteral("hidden");
        QString parts;
        // Each symbol has a fixed place and a dash when absent, so "-B<-" is the Bluetooth symbol
        // with the left arrow.
        parts += indicator.searchSymbol() ? u'?' : u'-';
        parts += indicator.btSymbol() ? u'B' : u'-';
        parts += indicator.leftArrow() ? u'<' : u'-';
        parts += indicator.rightArrow() ? u'>' : u'-';
        return parts;
    }

    Widgets::AutoConnectBT indicator;
};

TEST_F(AutoConnectBTTest, ShowsSearchingAndConnecting) {
    model.SetBluetoothCommState(CommState::DISCOVERY_STARTING);
    EXPECT_EQ(shown(), QStringLiteral("?---"));
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    EXPECT_EQ(shown(), QStringLiteral("?---"));
    model.SetBluetoothCommState(CommState::DISCOVERY_CANCELLING);
    EXPECT_EQ(shown(), QStringLiteral("-B--"));
    model.SetBluetoothCommState(CommState::SAMPLE_READY);
    EXPECT_EQ(shown(), QStringLiteral("hidden"));

    const SensorPtr s = addUnit(QStringLiteral("QX-S7-11007"));
    s->SetStatus(S::CONNECTED | S::SELECTED);
    const SensorPtr m = addUnit(QStringLiteral("QX-M7-10007"));
    m->SetStatus(S::CONNECTING | S::SELECTED);
    // The model takes statuses, not units, so the list is handed over again after each
    // SetStatus().
    model.SetSensorStatuses({s->GetSensorStatus(), m->GetSensorStatus()});
    EXPECT_EQ(shown(), QStringLiteral("-B<-"));
    m->SetStatus(S::CONNECTED);
    model.SetSensorStatuses({s->GetSensorStatus(), m->GetSensorStatus()});
    EXPECT_EQ(shown(), QStringLiteral("hidden"));
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    // With both units connected both arrows join the search symbol; the same state gave "?---"
    // before there were units.
    EXPECT_EQ(shown(), QStringLiteral("?-<>"));
}

TEST_F(AutoConnectBTTest, OnlyOnTheReviewAndSampleViewsWithBluetoothOn) {
    const struct {
        ViewId view;
        bool shown;
    } cases[] = {
        {ViewId::START, true},         {ViewId::REVIEW, true},
        {ViewId::DIALS9_OCLOCK, true}, {ViewId::DIALS12_OCLOCK, true},
        {ViewId::DIALS3_OCLOCK, true}, {ViewId::RESULT, false},
        {ViewId::S2_M, false},         {ViewId::ALIGNMENT, false},
    };
    for (const auto& c : cases) {
        model.SetActiveView(c.view);
        // Assigned after the view, so the indicator decides with the new view in place.
        model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
        EXPECT_EQ(shown(), c.shown ? QStringLiteral("?---") : QStringLiteral("hidden"))
            << int(c.view);
    }
    model.SetActiveView(ViewId::REVIEW);
    // REVIEW showed the indicator in the table above, so only the switched-off Bluetooth can hide
    // it here.
    model.BluetoothConnectionState = ConnectionState::BT_OFF;
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    EXPECT_EQ(shown(), QStringLiteral("hidden"));
}

}  // namespace
