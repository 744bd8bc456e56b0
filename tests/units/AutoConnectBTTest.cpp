#include "tests/units/UnitsFixture.h"
#include "units/AutoConnectBT.h"

namespace {

using testsupport::UnitsFixture;
using CommState = UnitModelSink::CommState;
using ConnectionState = UnitModelSink::ConnectionState;
using S = SensorStatus;

class AutoConnectBTTest : public UnitsFixture {
protected:
    AutoConnectBTTest() { indicator.Start(); }

    QString shown() const {
        if (!indicator.autoConnect())
            return QStringLiteral("hidden");
        QString parts;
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
    model.SetSensorStatuses({s->GetSensorStatus(), m->GetSensorStatus()});
    EXPECT_EQ(shown(), QStringLiteral("-B<-"));
    m->SetStatus(S::CONNECTED);
    model.SetSensorStatuses({s->GetSensorStatus(), m->GetSensorStatus()});
    EXPECT_EQ(shown(), QStringLiteral("hidden"));
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    EXPECT_EQ(shown(), QStringLiteral("?-<>"));
}

TEST_F(AutoConnectBTTest, OnlyOnTheReviewAndSampleViewsWithBluetoothOn) {
    model.reviewOrSampleView = false;
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    EXPECT_EQ(shown(), QStringLiteral("hidden"));
    model.reviewOrSampleView = true;
    model.connectionState = ConnectionState::BT_OFF;
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    EXPECT_EQ(shown(), QStringLiteral("hidden"));
}

}  // namespace
