/*
 * Checks how screens are described, sorted into view sets, labelled and built. The descriptor and
 * view-set tests compare plain values with tables of cases. The label tests go through a fixture
 * that fixes the default locale and runs a model whose unit system they switch, since the label
 * functions take no unit argument. The last test fills a table with builder functions, runs them
 * through Build and then looks the scenes up by name, kind and C++ type; a lookup by kind before
 * Build finds nothing.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "core/dispatch/NullScene.h"
#include "core/formats/InputContext.h"
#include "platform/Log.h"
#include "tests/core/RunningModel.h"
#include "view/AppScreen.h"
#include "view/ScreenGeometry.h"
#include "view/ScreenTable.h"
#include "view/ViewCollection.h"
#include "view/ViewLabel.h"

using ViewId = AppModel::ViewId;

namespace {

// The default QLocale is shared by the whole process, so it is set before each test and put back
// to the system's afterwards. The C locale gives the decimal point the expected texts are written
// with; on a machine with a decimal comma they would otherwise fail.
class Locale : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    void useMetric(bool metric) { running.Use(metric); }

    // Unit changes go through this model, and the static ViewLabel functions then answer in the
    // unit system chosen last.
    testsupport::RunningModel running;
};

// Equality looks at the view id alone: a distance screen with a target equals a menu screen
// without one when both are S2_M, and null equals nothing. The target offset depends on the kind,
// 25 for a distance entry and 0 for a menu, unless a menu is given its own as third argument.
TEST(AppScreen, DescriptorsAreEqualByViewAndTellTheirKind) {
    auto target = std::make_shared<CameraTarget>();
    const DistanceInputScreen s2m(ViewId::S2_M, target);
    const DistanceInputScreen c2m(ViewId::C2_M, nullptr);
    const MenuScreen otherS2m(ViewId::S2_M, nullptr);
    EXPECT_TRUE(s2m.Equals(&otherS2m));
    EXPECT_FALSE(s2m.Equals(&c2m));
    EXPECT_FALSE(s2m.Equals(nullptr));
    EXPECT_EQ(s2m.ToString(), QStringLiteral("[DisplayScreen: id=S2_M, Type=DistanceInputScreen"));
    EXPECT_EQ(s2m.targetOffsetPercent, 25);
    EXPECT_EQ(otherS2m.targetOffsetPercent, 0);
    EXPECT_EQ(MenuScreen(ViewId::START, target, 40).targetOffsetPercent, 40);
}

// The kind alone does not settle the range: two DistanceInputScreens differ in their minimum, 10
// for S2_M and -9999 for C2_M, because the view counts too.
TEST(AppScreen, InputLimitsFollowTheKindAndTheView) {
    const struct {
        std::shared_ptr<InputScreen> screen;
        double min, max;
    } cases[] = {
        {std::make_shared<DistanceInputScreen>(ViewId::S2_M, nullptr), 10, 9999},
        {std::make_shared<DistanceInputScreen>(ViewId::C2_M, nullptr), -9999, 9999},
        {std::make_shared<ValueInputScreen>(ViewId::TOVA, nullptr), -9999, 9999},
        {std::make_shared<BoltInputScreen>(ViewId::BOLTS, nullptr), 3, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen->ToString().toStdString());
        EXPECT_EQ(c.screen->MinValue(), c.min);
        EXPECT_EQ(c.screen->MaxValue(), c.max);
        // Both flags are true even where the minimum is 10 or 3, so allowNegative does not tell
        // whether a negative entry is within range; MinValue does.
        EXPECT_TRUE(c.screen->allowNegative && c.screen->allowDecimals);
        EXPECT_EQ(c.screen->customUnit, InputScreen::NO_CUSTOM_UNIT);
    }
}

TEST(AppScreen, WithoutASetterAnEntryIsOnlyLogged) {
    DistanceInputScreen screen(ViewId::M2_F, nullptr);
    platform::LogCapture log;
    // 12.5 is exact in binary, so the float reaches the log text without stray digits.
    screen.SetInModel(12.5f);
    EXPECT_TRUE(log.contains(
        QStringLiteral("No InputScreen.SetInModel method defined trying to set:12.5")));
}

// The sizes catch a view added to or dropped from a set; the rows then check membership view by
// view. The sets may overlap, as TOHF2_S is both a distance and a target value view. UNDEFINED and
// SOFT_FOOT3 belong to none of the sets tested here and still hide the settings button, whereas
// RESULT belongs to none and keeps it.
TEST(ViewCollection, SetsAndTheirTests) {
    EXPECT_EQ(ViewCollection::DISTANCE_VIEWS.size(), 27);
    EXPECT_EQ(ViewCollection::TARGET_VALUE_MEASUREMENT_VIEWS.size(), 12);
    const struct {
        ViewId view;
        bool distance, sample, review, alignment, targetValue, hideSettings;
    } cases[] = {
        {ViewId::S2_M, true, false, false, false, false, true},
        {ViewId::MultiFeet5, true, false, false, false, false, true},
        {ViewId::TOHF2_S, true, false, false, false, true, true},
        {ViewId::DIALS3_OCLOCK, false, true, false, false, false, true},
        {ViewId::REVIEW, false, false, true, false, false, false},
        {ViewId::START, false, false, true, false, false, false},
        {ViewId::ALIGNMENT, false, false, false, true, false, false},
        {ViewId::RESULT, false, false, false, false, false, false},
        {ViewId::SOFT_FOOT3, false, false, false, false, false, true},
        {ViewId::UNDEFINED, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view));
        EXPECT_EQ(ViewCollection::isDistanceView(c.view), c.distance);
        // Shares the distance column on purpose: for these views both tests must agree, as
        // isReview and showReviewLines must below.
        EXPECT_EQ(ViewCollection::isShaftRotatingView(c.view), c.distance);
        EXPECT_EQ(ViewCollection::isSampleView(c.view), c.sample);
        EXPECT_EQ(ViewCollection::isReview(c.view), c.review);
        EXPECT_EQ(ViewCollection::showReviewLines(c.view), c.review);
        EXPECT_EQ(ViewCollection::isAlignmentView(c.view), c.alignment);
        EXPECT_EQ(ViewCollection::isTargetValueMeasurementView(c.view), c.targetValue);
        EXPECT_EQ(ViewCollection::HideSettingsButton(c.view), c.hideSettings);
    }
    // The ratio is width over height, 1280 / 800 = 1.6.
    ScreenGeometry::SetSize({1280, 800});
    EXPECT_DOUBLE_EQ(ViewCollection::screenRatio(), 1.6);
}

using ViewLabels = Locale;

TEST_F(ViewLabels, TextsFollowTheUnitSystem) {
    const struct {
        bool metric;
        const char *perDist, *fromMM, *resultFromMM, *fromR, *bolt;
    } cases[] = {
        {true, "/100", "+25.4", "+25.4", "+1.2", "0.50"},
        {false, "/1\"", "+1.00", "+1000.00", "+12.3", "000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        useMetric(c.metric);
        EXPECT_EQ(ViewLabel::perdist(), c.metric ? 100 : 1000);
        EXPECT_EQ(ViewLabel::perDistLabel(), QLatin1String(c.perDist));
        EXPECT_EQ(ViewLabel::FromMM(25.4), QLatin1String(c.fromMM));
        EXPECT_EQ(ViewLabel::ResultFromMM(25.4), QLatin1String(c.resultFromMM));
        EXPECT_EQ(ViewLabel::FromR(0.0123), QLatin1String(c.fromR));
        EXPECT_EQ(ViewLabel::FormattedFromR(0.0123), QLatin1String(c.fromR));
        EXPECT_EQ(ViewLabel::FormatBoltLabel(0.5), QLatin1String(c.bolt));
    }
    useMetric(true);
    EXPECT_EQ(ViewLabel::FromR(-0.0123), QStringLiteral("-1.2"));
    EXPECT_EQ(ViewLabel::BoltsAmountLabel(8), QStringLiteral("8"));
}

// One config is changed step by step, so each check also carries the settings made before it;
// moving a step changes what the later ones test.
TEST_F(ViewLabels, LabelConfigMarksMissingAndUnsetValues) {
    useMetric(false);
    ViewLabel::LabelConfig config;
    EXPECT_EQ(config.Format(std::nan("")), QStringLiteral("-----"));
    config.isPositiveInt = true;
    EXPECT_EQ(config.Format(-1), QStringLiteral("?"));
    // isPositiveInt is still set here, yet a positive value is formatted as usual: 0.254 mm / 25.4
    // = 0.01 inch, which is 10 mils.
    config.isMils = true;
    EXPECT_EQ(config.Format(0.254), QStringLiteral("+10.00"));
    // Without conversion the number is taken as it stands, so 12.6 is only rounded to 13 and not
    // divided by 25.4 first.
    config.convert = false;
    config.format = ViewLabel::integerFormat;
    EXPECT_EQ(config.Format(12.6), QStringLiteral("13"));
    // An infinite value is not a missing one.
    EXPECT_NE(config.Format(std::numeric_limits<double>::infinity()), QStringLiteral("-----"));
}

// Sections are split by semicolons into positive, negative and zero. Halves round away from zero,
// so 12.5 gives 013 and -12.5 gives -013. The section follows the rounded value: -0.04 rounds to
// 0.0 and takes the positive section, which avoids a "-0.0". A pattern with one section gets its
// minus sign added in front.
TEST_F(ViewLabels, PatternsPadRoundAndChooseTheirSection) {
    const struct {
        double value;
        const char *pattern, *text;
    } cases[] = {
        {5, "000", "005"},           {12.5, "000", "013"},         {-12.5, "000", "-013"},
        {0.05, "+0.0;-0.0", "+0.1"}, {-0.05, "+0.0;-0.0", "-0.1"}, {-0.04, "+0.0;-0.0", "+0.0"},
        {0, "+0;-0;zero", "zero"},   {1234.5, "0.00", "1234.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewLabel::FormatNumber(c.value, QLatin1String(c.pattern)), QLatin1String(c.text))
            << c.value << " " << c.pattern;
    // The decimal sign comes from the default locale, but no thousands separator is put in:
    // 1234,50 and not 1.234,50. TearDown undoes this change.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(ViewLabel::FormatNumber(1234.5, QStringLiteral("0.00")), QStringLiteral("1234,50"));
}

}  // namespace

namespace {

// Two empty types, different only to the type system, so that a lookup by type can tell one row's
// scene from the other's.
class FirstScene : public NullScene {};
class SecondScene : public NullScene {};

}  // namespace

TEST(ScreenTable, BuildsEachRowsSceneInRowOrderAndFindsItByNameKindAndType) {
    using K = IGUIScenes::Scene;
    using ViewControllers::ScreenRow;
    // Each builder appends its name when it runs, so this records both that the builders ran and
    // in what order. The builders hold it by reference, so it is declared ahead of the table that
    // stores them.
    std::vector<QString> built;
    ViewControllers::ScreenTable table;
    const auto make = [&built](const QString& name, ScenePtr scene) {
        return [&built, name, scene] {
            built.push_back(name);
            return scene;
        };
    };
    const auto first = std::make_shared<FirstScene>();
    const auto second = std::make_shared<SecondScene>();
    table.Add(ScreenRow::Of<SecondScene>(QStringLiteral("Second"), K::Shims,
                                         make(QStringLiteral("Second"), second)));
    // A row without a kind can still be found by name and by type, as the lookups below show.
    table.Add(ScreenRow::Of<FirstScene>(QStringLiteral("First"), std::nullopt,
                                        make(QStringLiteral("First"), first)));
    EXPECT_EQ(table.SceneOf(K::Shims), nullptr);  // nothing before the build

    table.Build();
    EXPECT_EQ(built, (std::vector<QString>{QStringLiteral("Second"), QStringLiteral("First")}));
    EXPECT_EQ(table.SceneNamed(u"First"), first);
    EXPECT_EQ(table.SceneNamed(u"Third"), nullptr);
    EXPECT_EQ(table.SceneOf(K::Shims), second);
    EXPECT_EQ(table.SceneOf(K::Review), nullptr);
    EXPECT_EQ(table.SceneAs<FirstScene>(), first);
    // A kind tests the scene's type, not the instance.
    EXPECT_TRUE(table.IsSceneOf(SecondScene(), K::Shims));
    EXPECT_FALSE(table.IsSceneOf(*first, K::Shims));
    // No row has the kind Review, so no scene matches it, not even one the table built.
    EXPECT_FALSE(table.IsSceneOf(*second, K::Review));
}
