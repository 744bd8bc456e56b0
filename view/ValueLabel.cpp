/*
 * Formats a number into display text with the formatter that matches the label's type, reading the
 * unit system afresh on each call. Only SetValue writes the text: it is empty before the first
 * call, and a change of type takes effect on it with the next value.
 */
#include "view/ValueLabel.h"

#include "calc/ResultInputs.h"
#include "core/formats/ValueFormats.h"

ValueLabel::ValueLabel(ValueTypes type, QObject* parent) : QObject(parent), type_(type) {}

void ValueLabel::setType(ValueTypes type) {
    if (type == type_)
        return;
    type_ = type;
    emit typeChanged();
}

void ValueLabel::SetValue(float value) {
    const bool metric = ResultInputs::current().IsMetric();
    switch (type_) {
        case Dimension:
            text_ = MeasurementsFormat::ToString(value, metric);
            break;
        case AngleError:
            text_ = AngleErrorFormat::ToString(value, metric);
            break;
        case OffsetError:
            text_ = OffsetErrorFormat::ToString(value, metric);
            break;
        case FeetError:
            text_ = FeetFormat::ToString(value, metric);
            break;
    }
    // Emitted on every call, even when the new text equals the old one.
    emit textChanged();
}
