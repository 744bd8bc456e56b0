// The observable state: events on assignment, the detector bounds of the live
// records, construction defaults and the product rules derived from the method.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>

#include "core/config/ProductVariant.h"
#include "core/dispatch/ContextConfiguration.h"
#include "core/model/AppModel.h"
#include "core/sensors/SensorImpl.h"
#include "platform/Log.h"
#include "tests/core/CoreFakes.h"

namespace {

using ViewId = AppModel::ViewId;
using PopupState = AppModel::PopupState;
using MethodType = MeasurementMethod::MethodType;

// The exceptions to the rule that an assignment raises its event even when the value stays the
// same. A further property that raises on change only has to be listed here by its property name.
const QStringList kOnChangeOnly{"laserHit", "laserHitM", "laserHitS"};

// Writes every writable property that has an event with its own value, twice.
void expectEventsOnEveryAssignment(QObject* object) {
    // Starting at propertyOffset leaves out inherited properties such as QObject's objectName.
    const QMetaObject* meta = object->metaObject();
    int checked = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal() || !property.isWritable())
            continue;
        SCOPED_TRACE(property.name());
        QSignalSpy spy(object, property.notifySignal());
        // Writing back the value just read separates assignment from change: two writes must give
        // two events in general and none for the laser hits, whose value did not change.
        const QVariant value = property.read(object);
        ASSERT_TRUE(property.write(object, value));
        ASSERT_TRUE(property.write(object, value));
        const bool onChangeOnly = kOnChangeOnly.contains(QString::fromLatin1(property.name()));
        EXPECT_EQ(spy.count(), onChangeOnly ? 0 : 2);
        ++checked;
    }
    // Without this a class that exposes no matching properties would pass with nothing checked.
    EXPECT_GT(checked, 0);
}

TEST(AppModelEvents, EveryAssignmentRaisesItsEventExceptTheLaserHits) {
    AppModel model;
    expectEventsOnEveryAssignment(&model);
    expectEventsOnEveryAssignment(model.SensorDataM());
}

// The hit starts as false. The first write changes it, the second repeats it and the third changes
// it back, so three writes give two events.
TEST(AppModelEvents, LaserHitsRaiseOnAChangeWithTheNewValue) {
    AppModel model;
    QSignalSpy hitM(&model, &AppModel::OnLaserHitM);
    model.SetLaserHitM(true);
    model.SetLaserHitM(true);
    model.SetLaserHitM(false);
    ASSERT_EQ(hitM.count(), 2);
    EXPECT_EQ(hitM.at(0).at(0).toBool(), true);
    EXPECT_EQ(hitM.at(1).at(0).toBool(), false);
}

// The property is set as a plain percentage, while the event delivers a Battery built from it. The
// repeated 55 is delivered twice.
TEST(AppModelEvents, BatteryRaisesEveryTimeWithABatteryOfThePercentage) {
    AppModel model;
    std::vector<int> seen;
    QObject::connect(&model, &AppModel::OnBatteryMChanged,
                     [&](Battery b) { seen.push_back(b.BatteryPercent); });
    model.SetBatteryM(55);
    model.SetBatteryM(55);
    model.SetBatteryM(8);
    EXPECT_EQ(seen, (std::vector<int>{55, 55, 8}));
}

// The event carries just the version text, so a listener cannot tell from it which unit reported.
// The stored values remain separate: setting S leaves M at 3.1.
TEST(AppModelEvents, FirmwareVersionsShareOneEvent) {
    AppModel model;
    QStringList seen;
    QObject::connect(&model, &AppModel::OnFwVerChanged, [&](const QString& v) { seen << v; });
    model.SetFwVerM(QStringLiteral("3.1"));
    model.SetFwVerS(QStringLiteral("2.9"));
    EXPECT_EQ(seen, (QStringList{"3.1", "2.9"}));
    EXPECT_EQ(model.FwVerM(), "3.1");
}

TEST(AppModelEvents, PopupStackRaisesWhetherAnyPopupIsShown) {
    AppModel model;
    QSignalSpy spy(&model, &AppModel::OnActivePopupsChanged);
    // A list with one null entry still counts as a shown popup. The event reports whether the list
    // has entries, not what they are.
    model.SetStackedPopups({nullptr});
    model.SetStackedPopups({});
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST(AppModelEvents, UnitSystemEventCanBeRaisedAgainUnchanged) {
    AppModel model;
    model.SetUnitSystem(UnitSystem::IMPERIAL);
    // Created after the unit system is set, so the one event counted is the repeated one.
    QSignalSpy spy(&model, &AppModel::OnUnitSystemChanged);
    model.TriggerOnUnitSystemChangedEvent();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<UnitSystem>(), UnitSystem::IMPERIAL);
}

// The journal of one unit record's events, in order.
QStringList recordEvents(SensorData& data, const std::function<void()>& write) {
    QStringList events;
    // Builds a listener that writes the event's name and value into the journal. One shared list
    // for the four signals is what makes their order visible.
    auto note = [&](const char* name) {
        return [&events, name](float v) {
            events << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(v);
        };
    };
    QObject::connect(&data, &SensorData::OnYrawChanged, note("Yraw"));
    QObject::connect(&data, &SensorData::OnXrawChanged, note("Xraw"));
    QObject::connect(&data, &SensorData::OnYChanged, note("Y"));
    QObject::connect(&data, &SensorData::OnXChanged, note("X"));
    write();
    return events;
}

// The detector reaches from -8 to 8, both ends included. The raw value is recorded first and keeps
// the number as it came. Beyond the range a single bad axis makes both unusable, so the other axis
// is set to NaN first, then the written one, and a warning is logged.
TEST(SensorDataBounds, AReadingBeyondTheDetectorClearsBothAxes) {
    struct Case {
        const char* axis;
        float value;
        QStringList events;
        float y, x, raw;
        const char* warning;
    };
    // A NaN reading is not beyond the range: it clears its own axis, leaves the other at 1 and
    // logs nothing. Compare 8.01 on Y, where X turns into NaN as well.
    const Case cases[] = {
        {"Y", 8.0f, {"Yraw 8", "Y 8"}, 8.0f, 1.0f, 8.0f, nullptr},
        {"Y",
         8.01f,
         {"Yraw 8.01", "X nan", "Y nan"},
         NAN,
         NAN,
         8.01f,
         "Current Y is out of bounds"},
        {"Y",
         -9.5f,
         {"Yraw -9.5", "X nan", "Y nan"},
         NAN,
         NAN,
         -9.5f,
         "Current Y is out of bounds"},
        {"Y", NAN, {"Yraw nan", "Y nan"}, NAN, 1.0f, NAN, nullptr},
        {"X", -8.0f, {"Xraw -8", "X -8"}, 1.0f, -8.0f, -8.0f, nullptr},
        {"X", 12.0f, {"Xraw 12", "Y nan", "X nan"}, NAN, NAN, 12.0f, "Current X is out of bounds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.axis) + " " + std::to_string(c.value));
        SensorData data;
        // Both axes start with a valid 1, so a cleared neighbour can be told from one that was
        // left alone.
        data.SetCurrentY(1.0f);
        data.SetCurrentX(1.0f);
        const bool isY = c.axis == std::string("Y");
        // Capture and journal begin after the two setup writes, so they hold what the write under
        // test caused.
        platform::LogCapture log;
        const QStringList events = recordEvents(
            data, [&] { isY ? data.SetCurrentY(c.value) : data.SetCurrentX(c.value); });
        EXPECT_EQ(events, c.events);
        // NaN never equals itself, so two NaNs have to be matched explicitly.
        const auto same = [](float a, float b) { return std::isnan(a) ? std::isnan(b) : a == b; };
        EXPECT_TRUE(same(data.CurrentY(), c.y)) << data.CurrentY();
        EXPECT_TRUE(same(data.CurrentX(), c.x)) << data.CurrentX();
        EXPECT_TRUE(same(isY ? data.CurrentYraw() : data.CurrentXraw(), c.raw));
        // Compares the whole log: one warning per rejected reading, and an empty log for an
        // accepted one or for NaN.
        if (c.warning)
            EXPECT_EQ(log.lines(), QStringList{QString::fromLatin1(c.warning)});
        else
            EXPECT_TRUE(log.lines().isEmpty());
    }
}

TEST(AppModelState, ConstructionGivesTheDefaults) {
    AppModel model;
    EXPECT_EQ(model.activeView(), ViewId::START);
    EXPECT_EQ(model.previousView(), ViewId::UNDEFINED);
    // There is an active scene from the start, a NullScene, so the pointer is set before any real
    // scene is chosen.
    ASSERT_NE(model.activeScene(), nullptr);
    EXPECT_NE(dynamic_cast<NullScene*>(model.activeScene().get()), nullptr);
    EXPECT_EQ(model.BluetoothConnectionState, AppModel::ConnectionState::BT_ON);
    EXPECT_EQ(model.BluetoothFilter(), (QStringList{"^QX-BT-\\d{5}$", "^QX-Vy[MS]\\d{1,2}-\\d{5}$",
                                                    "^QX-[MS]\\d{1,2}-\\d{5}$", "TOLV", "QX-K4"}));
    EXPECT_EQ(model.SelectedSensors(), (QStringList{QString(), QString()}));
    // Comparing the lists does not tell a null string from an empty one, as Qt treats them as
    // equal. The extra check settles that an unselected sensor is null.
    EXPECT_TRUE(model.SelectedSensors().at(0).isNull());
    EXPECT_EQ(model.ToleranceLevel(), 1);
    EXPECT_EQ(model.UnitSystem(), UnitSystem::METRIC);
    EXPECT_TRUE(model.UseInclinometer());
    EXPECT_EQ(model.BatteryM(), 55);
    EXPECT_EQ(model.BatteryS(), 45);
    EXPECT_EQ(model.CurrentSamplingState(), AppModel::SamplingState::IDLE);
    // Minus one is the starting value of the point index, the samples left and the work order id,
    // keeping them apart from a valid 0.
    EXPECT_EQ(model.CurrentMeasurementPointIndex(), -1);
    EXPECT_EQ(model.SamplesLeft(), -1);
    EXPECT_EQ(model.FeetStatus(), QList<bool>(4, false));
    EXPECT_EQ(model.CurrentWorkOrderId, -1);
    EXPECT_TRUE(std::isnan(model.SoftFoot3Value()));
    EXPECT_EQ(model.MeasurementPoints().size(), 3);
    // Compares addresses: the model points to the shared S_M configuration and has no copy of it.
    EXPECT_EQ(model.PreferredConfiguration, &SensorConfiguration::S_M);
    // The records start with NaN rather than 0, because 0 would look like a centred reading.
    for (SensorData* data : {model.SensorDataM(), model.SensorDataS()}) {
        EXPECT_TRUE(std::isnan(data->CurrentY()));
        EXPECT_TRUE(std::isnan(data->OffsetR()));
    }
    // The six queues, three for each unit, start full with ten zeros, so their length is 10 before
    // any reading arrives.
    for (const QList<float>* queue : {&model.myQueue, &model.mxQueue, &model.mrQueue,
                                      &model.syQueue, &model.sxQueue, &model.srQueue})
        EXPECT_EQ(*queue, QList<float>(10, 0.0f));
}

// Editing the returned list does not touch the model until it is set again. What is copied are the
// slots: the measurement behind a slot is shared, so the same pointer comes back.
TEST(AppModelState, MeasurementPointsAreACopyOfTheSlots) {
    AppModel model;
    auto point = std::make_shared<Measurement>();
    MeasurementPointList points = model.MeasurementPoints();
    points[1] = point;
    EXPECT_EQ(model.MeasurementPoints()[1], nullptr);
    model.SetMeasurementPoints(points);
    EXPECT_EQ(model.MeasurementPoints()[1], point);
}

// The method rules with the packaged descriptions loaded at creation.
class MethodRules : public ::testing::Test {
protected:
    void create(bool horizontalProduct) {
        // The scene name decides between the horizontal and the vertical product, so it is set
        // before Create loads the method descriptions.
        ContextConfiguration::SetCurrentScene(horizontalProduct ? QStringLiteral("vy_zev")
                                                                : QStringLiteral("vy_diz"));
        model.Create();
    }

    // Builds a method directly, for combinations of type and calculation flag that a test wants to
    // choose itself.
    MethodPtr make(MethodType type, bool calculations) {
        auto method = std::make_shared<MeasurementMethod>();
        method->Type = type;
        method->UseInclinometersForCalculations = calculations;
        return method;
    }

    // Declared before the model, so it exists when the model is constructed and is still there
    // when the model is destroyed.
    fakes::Methods methods;
    AppModel model;
};

// On the horizontal product the inclinometer switch also picks the measurement method. The method
// event comes first, so a listener of the inclinometer event already finds the matching method.
TEST_F(MethodRules, HorizontalInclinometerSwitchSelectsAClockMethodThenRaises) {
    create(true);
    QStringList events;
    QObject::connect(&model, &AppModel::OnMeasurementMethodChanged,
                     [&](const MethodPtr& m) { events << MeasurementMethod::TypeName(m->Type); });
    QObject::connect(&model, &AppModel::OnUseInclinometerChanged,
                     [&](bool on) { events << (on ? "inclinometer on" : "inclinometer off"); });

    model.SetUseInclinometer(false);
    EXPECT_EQ(events, (QStringList{"CLOCK_NO_INCL", "inclinometer off"}));
    EXPECT_FALSE(model.UseInclinometer());
    EXPECT_EQ(model.MeasurementMethod(), methods.get("ClockBasic"));

    events.clear();
    // Here the inclinometer event is suppressed but the method event still comes. With true as
    // second argument, as below, that one stays out too, while the inclinometer state changes in
    // both calls. The journal is not cleared in between, so its single entry shows this.
    model.SetUseInclinometerWithoutNotify(true, false);
    EXPECT_EQ(events, QStringList{"CLOCK_INCL"});
    EXPECT_TRUE(model.UseInclinometer());
    model.SetUseInclinometerWithoutNotify(false, true);
    EXPECT_EQ(events, QStringList{"CLOCK_INCL"});
    EXPECT_FALSE(model.UseInclinometer());
}

// On the vertical product the answer of UseInclinometer comes from the current method, not from
// the last value set.
TEST_F(MethodRules, VerticalProductReadsTheInclinometerFromTheMethod) {
    create(false);
    const QString vertical = QStringLiteral("MeasurmentMethods/ClockBasicVertical");
    // Taken before the reads, so the check further down counts the loads this test causes,
    // whatever Create loaded already.
    const int loads = methods.loads.value(vertical);
    model.SetMeasurementMethod(nullptr);
    // With no method set, each read falls back to the vertical basic method and loads it again.
    // Two reads therefore add two loads, and the result is not kept in the model.
    EXPECT_EQ(model.MeasurementMethod(), methods.get("ClockBasicVertical"));
    EXPECT_EQ(model.MeasurementMethod(), methods.get("ClockBasicVertical"));
    EXPECT_EQ(methods.loads.value(vertical), loads + 2);
    EXPECT_TRUE(model.UseInclinometer());

    // Switching the inclinometer on selects the ClockWithInclinometers method, for which this
    // product reports false. The setter's value and the getter's answer may therefore differ.
    model.SetUseInclinometer(true);
    EXPECT_EQ(model.MeasurementMethod(), methods.get("ClockWithInclinometers"));
    EXPECT_FALSE(model.UseInclinometer());
    model.SetMeasurementMethod(methods.get("TriPoint"));
    EXPECT_TRUE(model.UseInclinometer());
}

TEST_F(MethodRules, SweepMultipointAndSampleCount) {
    create(true);
    model.SetMeasurementMethod(methods.get("SweepXPress"));
    EXPECT_TRUE(model.isSweep());
    model.SetMeasurementMethod(methods.get("Multipoint"));
    EXPECT_FALSE(model.isSweep());
    EXPECT_FALSE(model.mpPointSampled());
    // Moving the multipoint index to 1 is enough for a point to count as sampled.
    model.multiPointIndex = 1;
    EXPECT_TRUE(model.mpPointSampled());
    EXPECT_EQ(model.NumberOfSamplesPerMeasurement(), 4);
    // Vibration mode triples the samples of this method, from 4 to 12.
    model.VibrationMode = true;
    EXPECT_EQ(model.NumberOfSamplesPerMeasurement(), 12);
}

// Two-axis values are allowed up to 3 degrees from the reference angle and recommended up to 20.
// The reference is the M rotation in the last measurement slot, or the sweep's end angle for a
// sweep.
TEST_F(MethodRules, TwoAxisRulesMeasureTheRotationAgainstTheReference) {
    create(true);
    struct Case {
        const char* name;
        MethodPtr method;
        float currentR;
        std::optional<float> lastMR;  // none: the last slot is empty
        int sweepEnd;
        PopupState guide;
        bool allowed, recommended;
    };
    const MethodPtr tri = methods.get("TriPoint");
    const MethodPtr sweep = methods.get("Sweep");
    const MethodPtr clockCalc = make(MethodType::CLOCK_INCL, true);
    const auto off = PopupState::INACTIVE;
    const auto dismissed = PopupState::DISMISSED;
    // Differences wrap round the circle: -179 against 179 is 2 degrees, and -88 against 270 is
    // also 2. The sweep case is 1 degree from its end angle 40 but 79 from the slot's 120, so
    // allowing it proves which reference is used. A dismissed guide makes the position recommended
    // even 60 degrees off, but allows nothing.
    const Case cases[] = {
        {"within 3", tri, 92.0f, 90.0f, 0, off, true, true},
        {"edge of 3", tri, 93.0f, 90.0f, 0, off, true, true},
        {"within 20", tri, 105.0f, 90.0f, 0, off, false, true},
        {"beyond 20", tri, 115.0f, 90.0f, 0, off, false, false},
        {"across 180", tri, -179.0f, 179.0f, 0, off, true, true},
        {"target above 180", tri, -88.0f, 270.0f, 0, off, true, true},
        {"empty last slot", tri, 90.0f, std::nullopt, 0, off, false, false},
        {"no rotation", tri, NAN, 90.0f, 0, off, false, false},
        {"sweep end angle", sweep, 41.0f, 120.0f, 40, off, true, true},
        {"guide dismissed", tri, 150.0f, 90.0f, 0, dismissed, false, true},
        {"dismissed, clock method", clockCalc, 150.0f, 90.0f, 0, dismissed, false, false},
        {"no inclinometer calculation", methods.get("ClockWithInclinometers"), 90.0f, 90.0f, 0,
         dismissed, false, false},
    };
    const auto connectM = [this](const char* name) {
        SensorPtrList units;
        // The unit is both selected and connected. A null name leaves the list empty, which stands
        // for no M unit.
        if (name)
            units << std::make_shared<SensorImpl>(QString::fromLatin1(name), 1, DeviceType::M,
                                                  SensorStatus::SELECTED | SensorStatus::CONNECTED);
        model.SetDiscoveredSensors(units);
    };
    // Connected before the cases run, because without a unit that delivers X none of them could be
    // allowed.
    connectM("QX-M9-10009");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.SetMeasurementMethod(c.method);
        model.SensorDataM()->SetCurrentR(c.currentR);
        MeasurementPointList points{nullptr, nullptr, nullptr};
        // Just the third slot is filled, as the rules look at the last point. Without an angle the
        // slot stays null and neither rule may hold.
        if (c.lastMR) {
            points[2] = std::make_shared<Measurement>();
            points[2]->MR = *c.lastMR;
        }
        model.SetMeasurementPoints(points);
        model.SweepMEndAngle = c.sweepEnd;
        model.SetAngleClockGuidePopup(c.guide);
        // Cleared in each pass because the end of the previous one leaves it set.
        model.UserDisabledTwoAxis = false;
        EXPECT_EQ(model.TwoAxisAllowed(), c.allowed);
        EXPECT_EQ(model.TwoAxisRecommended(), c.recommended);
        EXPECT_EQ(model.UseTwoAxisCalculations(), c.allowed);
        EXPECT_EQ(model.GuideTwoAxis(), c.recommended);
        // The user's switch overrides both results without changing the rules behind them: values
        // and guide go off even where two-axis is allowed and recommended.
        model.UserDisabledTwoAxis = true;
        EXPECT_FALSE(model.UseTwoAxisCalculations());
        EXPECT_FALSE(model.GuideTwoAxis());
    }

    // The second axis is the M unit's X: a unit that sends none (GX7, GX8) or no unit
    // allows no two-axis values, though the guide still recommends the position.
    model.SetMeasurementMethod(tri);
    // 92 against 90 is within 3 degrees, so the position satisfies both rules and the unit alone
    // decides the outcome.
    model.SensorDataM()->SetCurrentR(92.0f);
    MeasurementPointList points{nullptr, nullptr, std::make_shared<Measurement>()};
    points[2]->MR = 90.0f;
    model.SetMeasurementPoints(points);
    model.SetAngleClockGuidePopup(off);
    model.UserDisabledTwoAxis = false;
    // The cast gives the list a single element type. A bare nullptr beside string literals would
    // keep the compiler from deducing one.
    for (const char* unit : {"QX-M7-10007", "QX-M8-10008", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(unit ? unit : "no M unit");
        connectM(unit);
        EXPECT_FALSE(model.TwoAxisAllowed());
        EXPECT_FALSE(model.UseTwoAxisCalculations());
        EXPECT_TRUE(model.TwoAxisRecommended());
    }
    // A last unit that does deliver X, in the same position, shows that the refusals above came
    // from the units and not from the setup.
    connectM("QX-K4-10009");
    EXPECT_TRUE(model.TwoAxisAllowed());
}

}  // namespace
