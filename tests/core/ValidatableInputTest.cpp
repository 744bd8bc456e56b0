/*
 * Checks how each numpad key changes the typed text and which texts InvariantNumber reads as
 * numbers. The fixture first sets the unit system, view and target value flag on a running model,
 * because these decide whether a decimal point is taken. Table rows then feed one key to a new
 * ValidatableInput and compare both the verdict and the text. The static steps and the parsers are
 * checked without a running model. TryParseAny takes grouped and styled numbers, while TryParse
 * refuses commas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/formats/InputContext.h"
#include "core/formats/InvariantNumber.h"
#include "core/formats/ValidatableInput.h"
#include "tests/core/RunningModel.h"

namespace {

// AppModel::ViewId numbers used below.
constexpr int S2_M = 2;
constexpr int FS2_F = 24;
constexpr int TOVA = 25;
constexpr int TOHF2_S = 36;
constexpr int SOFT_FOOT1 = 37;

// One key press: the text before it, the key, the verdict and the text after it. The verdict does
// not tell whether the text changed, since "12." with "point" is accepted and stays "12.".
struct KeyCase {
    const char* input;
    const char* key;
    bool accepted;
    const char* result;
};

class ValidatableInputTest : public ::testing::Test {
protected:
    // Call this before the keys are fed: the input takes no unit or view of its own but reads them
    // from the running model.
    void use(bool metric, int view, bool targetValueScene = false) {
        running.Use(metric, view, targetValueScene);
    }

    testsupport::RunningModel running;

    static void expectKeys(std::initializer_list<KeyCase> cases) {
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(std::string("\"") + c.input + "\" + " + c.key);
            // A new input for each row, since TryAdd can change the input it is called on.
            ValidatableInput v{QString::fromLatin1(c.input)};
            // The marker shows whether TryAdd wrote a result. Refused keys have to write one too,
            // namely the text that remains.
            QString result = QStringLiteral("untouched");
            EXPECT_EQ(v.TryAdd(QString::fromLatin1(c.key), result), c.accepted);
            EXPECT_EQ(result, QString::fromLatin1(c.result));
        }
    }
};

}  // namespace

// A lone zero is dropped before the key acts, and its sign stays. "-0" becomes "-", so 7 gives
// "-7", negate gives an empty text, and point puts the zero back and gives "-0.".
TEST_F(ValidatableInputTest, KeysOnTheImperialNumpad) {
    use(false, S2_M);
    expectKeys({
        {"0", "5", true, "5"},  // a digit replaces the lone zero
        {"0", "0", true, "0"},        {"0", "point", true, "0."},    {"", "point", true, "0."},
        {"12", "point", true, "12."}, {"12.", "point", true, "12."},  // no second point
        {"1.5", "0", true, "1.50"},   {"", "negate", true, "-0"},    {"-0", "7", true, "-7"},
        {"-7", "negate", true, "7"},  {"7", "negate", true, "-7"},   {"-0", "negate", true, ""},
        {"-0", "point", true, "-0."}, {"-", "point", true, "-0."},   {"-", "back", true, ""},
        {"", "back", true, ""},       {"12.5", "back", true, "12."}, {"12", "clear", true, ""},
        {"12", "unknown", true, ""},  // an unknown key clears
        {"12", " 3 ", true, "123"},   // a key that is an integer counts by its value
        {"12", "03", true, "123"},    {"12", "-3", false, "12"},  // "12-3" is no number
        {"-5", "back", false, "-5"},                              // a lone "-" is no number
        {"-0", "back", true, ""},  // "-0" first loses its zero, then "-" its sign
    });
}

// The point key is accepted but adds no point. It still runs the other steps: "0" loses its zero
// and ends empty, while a bare "-" is filled up to "-0".
TEST_F(ValidatableInputTest, MetricDistancesAreWholeNumbers) {
    use(true, S2_M);
    expectKeys({
        {"12", "point", true, "12"},
        {"0", "point", true, ""},  // the zero goes, no point comes
        {"", "point", true, ""},
        {"-", "point", true, "-0"},
        {"-0", "point", true, "-0"},
        {"12", "4", true, "124"},
    });
    // 24 and 37 lie right beside 25 and 36, which take a point in the next test. 0 is the view
    // reported when no scene runs.
    for (int view : {FS2_F, SOFT_FOOT1, 0}) {
        use(true, view);
        EXPECT_FALSE(ValidatableInput::isPointValid("12")) << view;
    }
}

TEST_F(ValidatableInputTest, MetricTargetValuesTakeAPoint) {
    for (int view : {TOVA, TOHF2_S}) {
        use(true, view);
        expectKeys({{"12", "point", true, "12."}, {"12.", "point", true, "12."}});
    }
    // The same view refuses a point in the test above, so here the target value flag alone allows
    // it.
    use(true, S2_M, /*targetValueScene=*/true);
    expectKeys({{"0", "point", true, "0."}});
}

// A refused key can still change the input. "-0" first becomes "-", then "--3" is found to be no
// number, and what remains is "-" and not "-0".
TEST_F(ValidatableInputTest, LeadingZeroStepShowsInTheInput) {
    use(false, S2_M);
    ValidatableInput v(QStringLiteral("-0"));
    QString result;
    EXPECT_FALSE(v.TryAdd(QStringLiteral("-3"), result));
    EXPECT_EQ(v.input(), "-");
    EXPECT_EQ(result, "-");
}

TEST(ValidatableInput, Steps) {
    EXPECT_EQ(ValidatableInput::Back(QString()), "");
    EXPECT_EQ(ValidatableInput::Back(QStringLiteral("12")), "1");
    // Negating an empty text gives "-0" because a bare "-" does not pass Validate.
    EXPECT_EQ(ValidatableInput::Negate(QString()), "-0");
    EXPECT_EQ(ValidatableInput::Negate(QStringLiteral("-12.5")), "12.5");
    EXPECT_EQ(ValidatableInput::Negate(QStringLiteral("0.")), "-0.");
    // An empty text is valid, which lets clear, and back on the last digit, be accepted.
    EXPECT_TRUE(ValidatableInput::Validate(QString()));
    EXPECT_TRUE(ValidatableInput::Validate(QStringLiteral("-0.")));
    EXPECT_TRUE(ValidatableInput::Validate(QStringLiteral("-0")));
    EXPECT_FALSE(ValidatableInput::Validate(QStringLiteral("-")));
    EXPECT_FALSE(ValidatableInput::Validate(QStringLiteral("1-2")));
}

TEST(InvariantNumber, AcceptsEveryNumberStyleWithAPointAsDecimalSeparator) {
    struct Case {
        const char* text;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"12", 12},     {"-12.5", -12.5}, {"+4", 4},        {"5.", 5},      {".5", 0.5},
        {"-0.", 0},     {"007", 7},       {" 12 ", 12},     {"\t3\n", 3},   {"1,000.5", 1000.5},
        {"1,2,3", 123}, {"1,", 1},        {"(3)", -3},      {"7-", -7},     {"7+", 7},
        {"1e3", 1000},  {"1E-3", 0.001},  {"2.5e+2", 250},  {"\u00a45", 5}, {"-\u00a4 5", -5},
        {"5\u00a4", 5}, {"1e400", inf},   {"-1e400", -inf}, {"1e-400", 0},  {"0.0001e-320", 0},
        {"1,5", 15},  // the comma groups digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = InvariantNumber::TryParseAny(QString::fromUtf8(c.text));
        // Has to be an ASSERT, because the next check dereferences the optional.
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, c.value);
    }
    // -0.0 compares equal to 0.0, so the table cannot show the sign and signbit has to.
    EXPECT_TRUE(std::signbit(*InvariantNumber::TryParseAny(QStringLiteral("-0"))));
    // A null character after the digits is ignored.
    EXPECT_EQ(InvariantNumber::TryParseAny(QStringLiteral("12") + QChar(u'\0')), 12.0);
}

TEST(InvariantNumber, RefusesWhatIsNoNumber) {
    for (const char* text : {"",
                             "-",
                             "+",
                             ".",
                             "-.",
                             ",5",
                             "1 2",
                             "12-3",
                             "--1",
                             "+-1",
                             "(3",
                             "-(3)",
                             "(-3)",
                             "3)",
                             "1e",
                             "1e+",
                             "1.2.3",
                             "1,5,.3.",
                             "- 5",
                             "0x10",
                             "abc",
                             "NaN",
                             "Infinity",
                             "\u0661\u0662",
                             "1\u00a4\u00a4",
                             "12 a"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(InvariantNumber::TryParseAny(QString::fromUtf8(text)).has_value());
    }
}

// What units send and files store has no group separator: such a text is no number.
TEST(InvariantNumber, ReadingsRefuseGroupSeparators) {
    // TryParseAny drops commas, so by its rule "0,05" would become 5, a hundred times too much.
    // TryParse refuses the text instead.
    for (const char* text : {"0,05", "1,000", "1,5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(InvariantNumber::TryParse(QString::fromUtf8(text)).has_value());
    }
    // Outer spaces, a sign and an exponent are still taken; the comma is what sets the two parsers
    // apart.
    EXPECT_EQ(InvariantNumber::TryParse(QStringLiteral(" -0.05 ")), -0.05);
    EXPECT_EQ(InvariantNumber::TryParse(QStringLiteral("1e3")), 1000.0);
}
