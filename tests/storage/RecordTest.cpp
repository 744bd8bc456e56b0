/*
 * Checks the text records written from a measurement's values and the work orders read back from
 * such records. Two builders fill sample values, with lengths and offsets in mm and angles as
 * plain ratios; the record tests hand these, or values set in the test itself, to the writers and
 * compare lines made of a key, a tab and a value. The parser test covers the step from lines to a
 * hash of keys and values, and the work order tests cover the typed fields built from lines. Three
 * tests feed writer output straight into CreateWorkOrder, so the key texts of writer and reader
 * have to change together.
 */
#include <gtest/gtest.h>

#include "storage/LocalWorkOrder.h"
#include "storage/MeasurementRecord.h"
#include "tests/support/QtPrinters.h"

using MeasurementRecord::Values;
using namespace LocalWorkOrders;

namespace {

// Metric sample with a spacer shaft and coupling targets. Fields left unset matter as much as the
// set ones: without fs2fs and fs2f the record has no "Dist FS" lines, and the missing horizontal
// target angle is expected as "TO H A 0.00".
Values metricSpacerShaft() {
    Values v;
    v.machineName = QStringLiteral("Pump 7");
    v.fileName = QStringLiteral("Run.txt");
    v.date = QDateTime(QDate(2026, 3, 4), QTime(9, 5));
    v.appName = QStringLiteral("Shaft Alignment");
    v.version = QStringLiteral("1.2.3");
    v.stationaryMachineType = 7;
    // The record splits this name into type "M9" and serial number "12345".
    v.sensorM = QStringLiteral("QX-M9-12345");
    v.sensorS = QStringLiteral("QX-S9-54321");
    v.angleTol = QStringLiteral("0.05");
    v.offsetTol = QStringLiteral("0.04");
    v.rpm = QStringLiteral("1000-2000");
    v.s2m = 300;
    // Metric distances are written as whole mm, so 120.4 becomes "120", while the 250.5 below
    // becomes "251". The two values pin rounding down and rounding a half up.
    v.c2m = 120.4f;
    v.m2f = 250.5f;
    v.f2f = 400;
    v.spacerShaft = true;
    v.ss = 500;
    v.ssm = 80;
    // A ratio, written in metric as mm per 100 mm: 0.0005 * 100 gives "+0.05000000". Offsets and
    // foot values are already in mm and keep their number.
    v.va = 0.0005f;
    v.vo = -0.12f;
    // Zero is written without a sign, as "0.00000000", whereas values above zero get a plus.
    v.vf1 = 0;
    v.vf2 = 1.5f;
    v.ha = -0.00012f;
    v.ho = 0.03f;
    v.hf1 = -0.2f;
    v.hf2 = 0.25f;
    v.ssva1 = 0.001f;
    v.ssva2 = -0.002f;
    v.ssha1 = 0;
    v.ssha2 = 0.0025f;
    // Selects the group of target lines the record ends with: COUPLING gives the four angle and
    // offset lines, FEET gives one line per foot value.
    v.targetValues = TargetValuesType::COUPLING;
    v.tova = 0.0003f;
    v.tovo = -0.05f;
    v.toho = 0.1f;
    return v;
}

// Imperial sample. The values are still in mm and ratios; isMetric changes only how they are
// written. It leaves out the machine name, the second sensor, m2f and the machine type, so the
// record shows "Unknown", "-----", "?" and a motor colour line in place of the machine type line.
Values imperialSweep() {
    Values v;
    v.fileName = QStringLiteral("Sweep 2.txt");
    v.date = QDateTime(QDate(2026, 3, 4), QTime(17, 45));
    v.appName = QStringLiteral("Shaft Alignment");
    v.version = QStringLiteral("1.2.3");
    v.motorColor = 4;
    v.sensorM = QStringLiteral("QX-M7-10007");
    v.isMetric = false;
    v.angleTol = QStringLiteral("0.7");
    v.offsetTol = QStringLiteral("2.0");
    v.rpm = QStringLiteral("3000-4000");
    v.method = MeasurementMethod::SWEEP;
    v.s2m = 254;
    v.c2m = 101.6f;
    // Distances are divided by 25.4 and written with two decimals: 313.436 / 25.4 gives "12.34",
    // and 500 / 25.4 = 19.685 gives "19.69".
    v.f2f = 313.436f;
    v.fs2fs = 500;
    v.fs2f = 900;
    // Imperial angles are thousandths of an inch per inch, so the ratio is multiplied by 1000:
    // 0.0005 gives "+0.50000000", ten times the number the same ratio gets in metric.
    v.va = 0.0005f;
    // Offsets and foot values become thousandths of an inch with the factor 39.3701, so 1 mm reads
    // "+39.37010000". With eight decimals written, the longer factor 1 / 0.0254 would change the
    // expected text.
    v.vo = 1;
    v.vf1 = -0.5f;
    v.vf2 = 0;
    v.ha = -0.00025f;
    v.ho = 2;
    v.hf1 = 0.25f;
    v.hf2 = -1.5f;
    v.targetValues = TargetValuesType::FEET;
    // Feet targets are whole thousandths of an inch here: 0.0254 mm is "+1" and -0.0508 mm is
    // "-2". The six foot targets left unset are written as "0".
    v.tovfm1 = 0.0254f;
    v.tovfm2 = -0.0508f;
    return v;
}

// Line by line, so a failure names the line.
void expectLines(const QStringList& actual, const QStringList& expected) {
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual.value(i, "<none>").toStdString(),
                  expected.value(i, "<none>").toStdString())
            << "line " << i + 1;
}

}  // namespace

TEST(MeasurementRecordTest, MetricSpacerShaftWithCouplingTargets) {
    const QStringList expected{"Asset ID:\t",
                               "Coupling ID:\t",
                               "Machine name:\tPump 7",
                               "Filename:\tRun.txt",
                               "Date:\t2026-03-04 09:05",
                               "App name:\tShaft Alignment",
                               "Version:\t1.2.3",
                               "Application:\tHorizontal",
                               "Stationary machine type:\tPump",
                               "Measurement type:\tHorizontal",
                               "Sensor type M:\tM9",
                               "Sensor serial no M:\t12345",
                               "Sensor type S:\tS9",
                               "Sensor serial no S:\t54321",
                               "Calibration date\tN/A",
                               "",
                               "Unit:\tmm",
                               "Resolution Angle:\t0.001",
                               "Resolution Offset:\t0.01",
                               "Tolerance Angle:\t0.05",
                               "Tolerance Offset:\t0.04",
                               "Rpm:\t1000-2000",
                               "Measurement method:\tTripoint",
                               "Number of positions:\t3",
                               "",
                               "Distances:",
                               "Dist S-M\t300",
                               "Dist C-M\t120",
                               "Dist M-F\t251",
                               "Dist F-F\t400",
                               "Diameter C\t100",
                               "Dist SS\t500",
                               "Dist SS-M\t80",
                               "",
                               "Result:",
                               "Vertical Angle\t+0.05000000",
                               "Vertical Offset\t-0.12000000",
                               "Vertical Foot 1\t0.00000000",
                               "Vertical Foot 2\t+1.50000000",
                               "Horizontal Angle\t-0.01200000",
                               "Horizontal Offset\t+0.03000000",
                               "Horizontal Foot 1\t-0.20000000",
                               "Horizontal Foot 2\t+0.25000000",
                               "SSVertical Angle 1\t+0.10000000",
                               "SSVertical Angle 2\t-0.20000000",
                               "SSHorizontal Angle 1\t0.00000000",
                               "SSHorizontal Angle 2\t+0.25000000",
                               "",
                               "Target Values:",
                               "TO V A\t+0.03",
                               "TO V O\t-0.05",
                               "TO H A\t0.00",
                               "TO H O\t+0.10"};
    expectLines(MeasurementRecord::FullRecord(metricSpacerShaft()), expected);
}

TEST(MeasurementRecordTest, ImperialSweepWithFeetTargetsAndNoSUnit) {
    const QStringList expected{"Asset ID:\t",
                               "Coupling ID:\t",
                               "Machine name:\tUnknown",
                               "Filename:\tSweep 2.txt",
                               "Date:\t03-04-2026 17:45",
                               "App name:\tShaft Alignment",
                               "Version:\t1.2.3",
                               "Application:\tHorizontal",
                               "Motor color:\tRed",
                               "Measurement type:\tHorizontal",
                               "Sensor type M:\tM7",
                               "Sensor serial no M:\t10007",
                               "Sensor type S:\t-----",
                               "Sensor serial no S:\t-----",
                               "Calibration date\tN/A",
                               "",
                               "Unit:\tinch",
                               "Resolution Angle:\t0.1",
                               "Resolution Offset:\t1",
                               "Tolerance Angle:\t0.7",
                               "Tolerance Offset:\t2.0",
                               "Rpm:\t3000-4000",
                               "Measurement method:\tUnknown method",
                               "Number of positions:\t3",
                               "",
                               "Distances:",
                               "Dist S-M\t10.00",
                               "Dist C-M\t4.00",
                               "Dist M-F\t?",
                               "Dist F-F\t12.34",
                               "Dist FS-FS\t19.69",
                               "Dist FS-F\t35.43",
                               "Diameter C\t1\"",
                               "",
                               "Result:",
                               "Vertical Angle\t+0.50000000",
                               "Vertical Offset\t+39.37010000",
                               "Vertical Foot 1\t-19.68505000",
                               "Vertical Foot 2\t0.00000000",
                               "Horizontal Angle\t-0.25000000",
                               "Horizontal Offset\t+78.74020000",
                               "Horizontal Foot 1\t+9.84252500",
                               "Horizontal Foot 2\t-59.05515000",
                               "",
                               "Target Values:",
                               "TO V FM1\t+1",
                               "TO V FM2\t-2",
                               "TO H FM1\t0",
                               "TO H FM2\t0",
                               "TO V FS1\t0",
                               "TO V FS2\t0",
                               "TO H FS1\t0",
                               "TO H FS2\t0"};
    expectLines(MeasurementRecord::FullRecord(imperialSweep()), expected);
}

TEST(MeasurementRecordTest, PlaceholderReadsAsATriPointMachineWithOnlyItsDiameter) {
    // The values still hold distances, results and coupling targets, so the checks below prove
    // that the placeholder record ignores them, not merely that they were absent.
    Values v = metricSpacerShaft();
    v.machineName.clear();
    const QStringList lines = MeasurementRecord::PlaceholderRecord(v);
    // An empty name reads "UnknownMachine" here but "Unknown" in the full and soft-foot records.
    EXPECT_EQ(lines.at(2), "Machine name:\tUnknownMachine");
    EXPECT_EQ(lines.at(3), "Filename:\t-----");
    EXPECT_EQ(lines.at(8), "Measurement type:\tHorizontal");
    EXPECT_EQ(lines.last(), "Horizontal Foot 2\tN/A");
    EXPECT_FALSE(lines.contains("Target Values:"));

    // ASSERT_TRUE ends the test when no work order was built, which keeps the accesses after it
    // from dereferencing an empty result.
    const auto wo = LocalWorkOrder::CreateWorkOrder(lines, true);
    ASSERT_TRUE(wo);
    EXPECT_EQ(wo->NumMeasurementPoints, 3);
    EXPECT_EQ(wo->MeasurementType, DataHelpers::MeasurementType::TRI_POINT);
    EXPECT_FLOAT_EQ(wo->Distances.Diameter, 100);
    // Distances the record doesn't mention come back as NaN, not 0. NaN equals nothing, itself
    // included, so they need isnan rather than a float comparison.
    for (float d : {wo->Distances.S2M, wo->Distances.C2M, wo->Distances.M2F, wo->Distances.F2F,
                    wo->Distances.Fs2Fs, wo->Distances.Fs2F, wo->Distances.Ss})
        EXPECT_TRUE(std::isnan(d));
}

// A new machine's record: the set-up without results, its type and colour as numbers.
TEST(MeasurementRecordTest, MachineRecordOfANewMachine) {
    Values v;
    v.machineName = QStringLiteral("Pump(2)");
    v.date = QDateTime(QDate(2026, 3, 4), QTime(9, 5));
    v.appName = QStringLiteral("Shaft Alignment");
    v.version = QStringLiteral("1.2.3");
    v.stationaryMachineType = 7;
    v.angleTol = QStringLiteral("0.07");
    v.offsetTol = QStringLiteral("0.07");
    v.rpm = QStringLiteral("2000-3000");
    // Set, yet the expected lines have no "Dist S-M": of these two distances the machine record
    // carries only F-F.
    v.s2m = 300;
    v.f2f = 400;
    // The type and colour lines have no colon after the key, unlike the named "Stationary machine
    // type:" line of the full record. With no target type chosen, the record stops at the "Target
    // Values:" heading.
    const QStringList metric{"Asset ID:\t",
                             "Coupling ID:\t",
                             "Machine name:\tPump(2)",
                             "Filename:\t-----",
                             "Date:\t2026-03-04 09:05",
                             "App name:\tShaft Alignment",
                             "Version:\t1.2.3",
                             "Application:\tHorizontal",
                             "Measurement type:\tHorizontal",
                             "Stationary machine type\t7",
                             "Motor color\t0",
                             "Sensor type M:\tN/A",
                             "Sensor serial no M:\tN/A",
                             "Sensor type S:\tN/A",
                             "Sensor serial no S:\tN/A",
                             "Calibration date\tN/A",
                             "",
                             "Unit:\tmm",
                             "Resolution Angle:\t0.001",
                             "Resolution Offset:\t0.01",
                             "Tolerance Angle:\t0.07",
                             "Tolerance Offset:\t0.07",
                             "Rpm:\t2000-3000",
                             "Measurement method:\tTripoint",
                             "Number of positions:\t3",
                             "",
                             "Distances:",
                             "Dist F-F\t400",
                             "Diameter C\t100",
                             "",
                             "Result:",
                             "Vertical Angle\tN/A",
                             "Vertical Offset\tN/A",
                             "Vertical Foot 1\tN/A",
                             "Vertical Foot 2\tN/A",
                             "Horizontal Angle\tN/A",
                             "Horizontal Offset\tN/A",
                             "Horizontal Foot 1\tN/A",
                             "Horizontal Foot 2\tN/A",
                             "",
                             "Target Values:"};
    expectLines(MeasurementRecord::MachineRecord(v, true, true), metric);

    // Imperial, with the stationary feet and feet targets (unset ones as 0), and without
    // a type selector or colour switcher.
    v.isMetric = false;
    v.offsetTol = QStringLiteral("4.0");
    v.rpm = QStringLiteral("1800");
    // Multiples of 25.4 keep the expected texts exact: 254, 508 and 762 mm are 10.00, 20.00 and
    // 30.00 inches.
    v.f2f = 254;
    v.fs2fs = 508;
    v.fs2f = 762;
    v.targetValues = TargetValuesType::FEET;
    // The last of the feet targets, so its line has to close the record: -0.0254 mm is "-1".
    v.tohfs2 = -0.0254f;
    const QStringList imperial = MeasurementRecord::MachineRecord(v, false, false);
    for (const char* line :
         {"Tolerance Offset:\t4.0", "Rpm:\t1800", "Dist F-F\t10.00", "Dist FS-FS\t20.00",
          "Dist FS-F\t30.00", "Diameter C\t1\"", "TO V FM1\t0", "TO H FS2\t-1"})
        EXPECT_TRUE(imperial.contains(QString::fromLatin1(line))) << line;
    // filter() matches part of a line, so this catches both keys with or without a colon. The sum
    // is 0, and thus false, only when neither key occurs.
    EXPECT_FALSE(imperial.filter(QStringLiteral("Stationary machine type")).size() +
                 imperial.filter(QStringLiteral("Motor color")).size());
    EXPECT_EQ(imperial.last(), "TO H FS2\t-1");

    // The machine list reads it back with its type and colour.
    const auto wo =
        LocalWorkOrder::CreateWorkOrder(MeasurementRecord::MachineRecord(v, true, true), false);
    // The values are by now the imperial ones with feet targets, so this also shows that such a
    // record can be read back.
    ASSERT_TRUE(wo);
    EXPECT_EQ(wo->StationaryMachineType, 7);
    EXPECT_EQ(wo->MotorColor, 0);
}

// The soft-foot record: 16 lines, the path below the data folder as its name, no values.
TEST(MeasurementRecordTest, SoftFootRecordNamesWhoWhenAndWhichUnits) {
    Values v;
    v.fileName = QStringLiteral("UnspecifiedMeasurements/Softfoot.txt");
    v.date = QDateTime(QDate(2026, 3, 4), QTime(9, 5));
    v.appName = QStringLiteral("Shaft Alignment");
    v.version = QStringLiteral("1.2.3");
    v.sensorM = QStringLiteral("QX-M9-12345");
    v.sensorS = QStringLiteral("QX-S9-54321");
    expectLines(MeasurementRecord::SoftFootRecord(v),
                {"Asset ID:\t", "Coupling ID:\t", "Machine name:\tUnknown",
                 "Filename:\tUnspecifiedMeasurements/Softfoot.txt", "Date:\t2026-03-04 09:05",
                 "App name:\tShaft Alignment", "Version:\t1.2.3", "Application:\tHorizontal",
                 "Measurement type:\tSoftfoot", "Sensor type M:\tM9", "Sensor serial no M:\t12345",
                 "Sensor type S:\tS9", "Sensor serial no S:\t54321", "Calibration date\tN/A", "",
                 "Unit:\tmm"});
    // Imperial, a named machine and no units.
    v.isMetric = false;
    v.machineName = QStringLiteral("Fan 2");
    v.sensorM.clear();
    v.sensorS.clear();
    const QStringList lines = MeasurementRecord::SoftFootRecord(v);
    // Must stop the test on a wrong size, because the fixed indexes below, up to 15, would
    // otherwise run past the list.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[2], "Machine name:\tFan 2");
    EXPECT_EQ(lines[4], "Date:\t03-04-2026 09:05");
    // Indexes 9 to 12 are the type and serial number lines of the two sensors, whose names were
    // just cleared.
    for (int i : {9, 10, 11, 12})
        EXPECT_TRUE(lines[i].endsWith(u"\t-----")) << lines[i].toStdString();
    EXPECT_EQ(lines[15], "Unit:\tinch");
}

// Names of up to eight characters give "-----" in these cases. "QX--12345" has nine: three for
// "QX-" and six for "-12345" leave nothing between them, so its type is an empty string and not
// the dashes.
TEST(MeasurementRecordTest, SensorFieldsOfShortOrMissingNames) {
    EXPECT_EQ(MeasurementRecord::SensorType(QString()), "-----");
    EXPECT_EQ(MeasurementRecord::SensorType(QStringLiteral("QX-M9")), "-----");
    EXPECT_EQ(MeasurementRecord::SensorSerial(QStringLiteral("12345678")), "-----");
    EXPECT_EQ(MeasurementRecord::SensorType(QStringLiteral("QX-12345")), "-----");
    EXPECT_EQ(MeasurementRecord::SensorType(QStringLiteral("QX--12345")), "");
}

TEST(RecordParserTest, KeysAndValuesOfTheLines) {
    struct Case {
        const char* line;
        const char* key;  // nullptr: the line gives no entry
        const char* value;
    };
    // The cases fix these rules: a colon before the tab is not part of the key, a "?" or an empty
    // value gives no entry, a line without a tab gives none either, and with several tabs the last
    // one splits, so "a\tb\tc" has the key "a\tb".
    const Case cases[] = {
        {"type:\t3", "type", "3"},         {"type\t3", "type", "3"},
        {"Dist S-M\t?", nullptr, nullptr}, {"Distances:", nullptr, nullptr},
        {"Asset ID:\t", nullptr, nullptr}, {"TO V A\t-0.03", "TO V A", "-0.03"},
        {"Maße:\tÄrger", "Maße", "Ärger"}, {"a\tb\tc", "a\tb", "c"},
    };
    for (const Case& c : cases) {
        const auto d = Parser::Parse({QString::fromUtf8(c.line)});
        // A copy that can be changed. An entry under the empty key is tolerated and removed before
        // counting, so only entries with a real key decide the result.
        QHash<QString, QString> named = d;
        named.remove(QString());
        if (!c.key) {
            EXPECT_TRUE(named.isEmpty()) << c.line;
            continue;
        }
        ASSERT_EQ(named.size(), 1) << c.line;
        EXPECT_EQ(named.value(QString::fromUtf8(c.key)), QString::fromUtf8(c.value)) << c.line;
    }
    // Both spellings lead to the same key, and the later line replaces the earlier one.
    EXPECT_EQ(Parser::Parse({"Rpm:\t1", "Rpm\t2"}).value("Rpm"), "2");
}

TEST(LocalWorkOrderTest, ReadsBackWhatTheWriterWrote) {
    Values v = metricSpacerShaft();
    // Added so that the record gets its FS distance lines; the sample alone leaves them out.
    v.fs2fs = 350;
    v.fs2f = 700;
    const auto wo = LocalWorkOrder::CreateWorkOrder(MeasurementRecord::FullRecord(v), true);
    ASSERT_TRUE(wo);
    EXPECT_EQ(wo->Id, -1);
    EXPECT_EQ(wo->MachineName, "Pump 7");
    // The record has "Asset ID:" with nothing after the tab. The parser makes no entry from that,
    // so the id stays unset instead of becoming an empty text.
    EXPECT_FALSE(wo->AssetId.Id.has_value());
    EXPECT_EQ(wo->UnitSystem, UnitSystem::METRIC);
    EXPECT_EQ(wo->ProductId, Build::ProductId::ZEV);
    EXPECT_EQ(wo->Date, QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    // What comes back is the written text, not the source value: 120.4 was rounded to "120" on the
    // way out.
    EXPECT_FLOAT_EQ(wo->Distances.C2M, 120);
    EXPECT_FLOAT_EQ(wo->Distances.Fs2F, 700);
    EXPECT_FLOAT_EQ(wo->Distances.Ss, 500);
    EXPECT_FLOAT_EQ(wo->Resolution.Angle, 0.001f);
    // Target angles stay in mm per 100 mm in a work order. The ratio 0.0003 was written as "+0.03"
    // and is read as 0.03, so it doesn't return to the ratio.
    EXPECT_FLOAT_EQ(wo->TVCoupling.TOVA, 0.03f);
    EXPECT_FLOAT_EQ(wo->TVCoupling.TOVO, -0.05f);
    // The full record names the machine type; only the new-machine record has its number.
    EXPECT_EQ(wo->StationaryMachineType, -1);
    EXPECT_EQ(wo->MotorColor, 0);

    // The same record read with false: S2M and Ss stay NaN although their lines are present, while
    // F2F is still read. The flag therefore decides which distances are taken over.
    const auto order = LocalWorkOrder::CreateWorkOrder(MeasurementRecord::FullRecord(v), false);
    ASSERT_TRUE(order);
    EXPECT_TRUE(std::isnan(order->Distances.S2M));
    EXPECT_TRUE(std::isnan(order->Distances.Ss));
    EXPECT_FLOAT_EQ(order->Distances.F2F, 400);
}

// Work orders hold mm whatever the record's unit, so each kind of number needs its own conversion,
// and the date is read month first.
TEST(LocalWorkOrderTest, ImperialValuesConvertToMm) {
    const QStringList lines{"Application:\tVertical",
                            "Unit:\tinch",
                            "Date:\t03-04-2026 17:45",
                            "Resolution Angle:\t0.1",
                            "Resolution Offset:\t1",
                            "Dist F-F\t12.34",
                            "Diameter C\t4\"",
                            "TO V A\t+0.5",
                            "TO H FM1\t-10",
                            "Tolerance Offset:\t1,000",
                            "Stationary machine type\t6"};
    const auto wo = LocalWorkOrder::CreateWorkOrder(lines, true);
    ASSERT_TRUE(wo);
    EXPECT_EQ(wo->ProductId, Build::ProductId::DIZ);
    EXPECT_EQ(wo->Date, QDateTime(QDate(2026, 3, 4), QTime(17, 45)));
    // 12.34 * 25.4 is 313.436, and the expected value is that product rounded to two decimals. The
    // unrounded product would fail, as EXPECT_FLOAT_EQ allows only a few units in the last place.
    EXPECT_FLOAT_EQ(wo->Distances.F2F, 313.44f);
    // The inch mark after the 4 must be dropped before the number is read; 4 * 25.4 is 101.6.
    EXPECT_FLOAT_EQ(wo->Distances.Diameter, 101.6f);
    // Thousandths per inch become mm per 100 mm by dividing by 10: 0.5 is the ratio 0.0005, which
    // is 0.05 per 100.
    EXPECT_FLOAT_EQ(wo->TVCoupling.TOVA, 0.05f);
    // Thousandths of an inch times 0.0254: -10 gives -0.254.
    EXPECT_FLOAT_EQ(wo->TVFeet.TOHFM1, -0.254f);
    // The comma groups thousands and is not a decimal sign: "1,000" is 1000 thousandths, one inch,
    // 25.4 mm. Read as 1.000 it would give 0.0254.
    EXPECT_FLOAT_EQ(wo->Tolerance.Offset, 25.4f);
    EXPECT_EQ(wo->StationaryMachineType, 6);
}

TEST(LocalWorkOrderTest, RecordsThatBuildNone) {
    // The smallest record used here that still builds a work order. The check below it is the
    // control: without it, the failing cases could fail for a reason unrelated to their one
    // change.
    const QStringList complete{"Application:\tHorizontal", "Date:\t2026-03-04 09:05",
                               "Resolution Angle:\t0.001", "Resolution Offset:\t0.01"};
    ASSERT_TRUE(LocalWorkOrder::CreateWorkOrder(complete, true));
    // Dropping each of the four lines in turn shows that all are required. The added lines show
    // that a value which is present but unreadable also prevents a work order, even for distances
    // and targets that may be left out. The bad date is appended after the good one and wins
    // because the last line of a key counts.
    const struct {
        int drop;           // index of a line to leave out, -1 none
        const char* extra;  // a line to add
    } cases[] = {{0, ""},
                 {1, ""},
                 {2, ""},
                 {3, ""},
                 {-1, "Dist F-F\tabc"},
                 {-1, "Date:\tyesterday"},
                 {-1, "TO V O\t1e999x"}};
    for (const auto& c : cases) {
        QStringList lines = complete;
        if (c.drop >= 0)
            lines.removeAt(c.drop);
        // An empty text means there is nothing to add, so those cases test the dropped line alone.
        if (*c.extra)
            lines.append(QString::fromUtf8(c.extra));
        EXPECT_FALSE(LocalWorkOrder::CreateWorkOrder(lines, true)) << c.drop << " " << c.extra;
    }
}
