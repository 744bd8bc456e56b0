/*
 * Checks the text a label makes from a number, by value type and unit system.
 */
#include <gtest/gtest.h>

#include "calc/ResultInputs.h"
#include "view/ValueLabel.h"

TEST(ValueLabel, FormatsByItsTypeInTheModelsUnitSystem) {
    struct Case {
        ValueLabel::ValueTypes type;
        bool metric;
        float value;
        const char* text;
    };
    // Imperial lengths are converted from millimetres: 1000 / 25.4 gives 39.37, and 0.1236 /
    // 0.0254 gives 4.87, shown as +4.9. The angle is scaled by 100: 0.0005 becomes +0.05.
    const Case cases[] = {
        {ValueLabel::Dimension, true, 1000.0f, "1000"},
        {ValueLabel::Dimension, false, 1000.0f, "39.37"},
        {ValueLabel::OffsetError, true, 0.1236f, "+0.12"},
        {ValueLabel::OffsetError, false, 0.1236f, "+4.9"},
        {ValueLabel::AngleError, true, 0.0005f, "+0.05"},
        {ValueLabel::FeetError, true, -0.14f, "-0.14"},
    };
    for (const Case& c : cases) {
        // The store is shared, so each case sets the unit system before making its label.
        ResultInputs::store().isMetric = c.metric;
        ValueLabel label(c.type);
        label.SetValue(c.value);
        EXPECT_EQ(label.text(), QString::fromUtf8(c.text)) << int(c.type) << " " << c.metric;
    }
}
