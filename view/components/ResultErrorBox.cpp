/*
 * Keeps the texts and look of a result box and emits changed() only when a value really differs.
 * Eval turns a tolerance level into a band and an icon, using the size for the band and the sign
 * for the icon.
 */
#include "view/components/ResultErrorBox.h"

#include <cstdlib>

void ResultErrorBox::set(QString& field, const QString& value) {
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void ResultErrorBox::SetShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    Q_EMIT changed();
}

void ResultErrorBox::SetText(const QString& text) {
    set(text_, text);
}

void ResultErrorBox::SetUnit(const QString& unit) {
    set(unit_, unit);
}

void ResultErrorBox::SetPerDist(const QString& text) {
    set(perDist_, text);
}

// Levels -1 to 1 are within, 2 either way is "OneTol" and anything larger "TwoTol". So -2 gives
// "OneTol" with "OutsideNegative", and 0 gives "WithinPositive".
bool ResultErrorBox::Eval(ErrorLevel level) {
    // A missing value is no result: the box stays neutral and is never within.
    if (!level) {
        Uncolor();
        return false;
    }
    const int magnitude = std::abs(*level);
    const bool within = magnitude < 2;
    set(band_, within           ? QStringLiteral("Within")
               : magnitude == 2 ? QStringLiteral("OneTol")
                                : QStringLiteral("TwoTol"));
    const bool negative = *level < 0;
    set(icon_,
        within
            ? (negative ? QStringLiteral("WithinNegative") : QStringLiteral("WithinPositive"))
            : (negative ? QStringLiteral("OutsideNegative") : QStringLiteral("OutsidePositive")));
    return within;
}

void ResultErrorBox::Uncolor() {
    set(band_, QString());
    set(icon_, QString());
}

// Each differing field emits its own changed(), so a listener can see a partly copied box.
void ResultErrorBox::CopyLook(const ResultErrorBox& other) {
    set(text_, other.text_);
    set(unit_, other.unit_);
    set(perDist_, other.perDist_);
    set(band_, other.band_);
    set(icon_, other.icon_);
}
