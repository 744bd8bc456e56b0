/*
 * Turns two shown texts into the name of a picture and tells QML when it changes. Start connects
 * the model's events to UpdateSprite, which fetches both texts, lets Picture build the name and
 * hands it to show. The texts must already be up to date when an event arrives, so the owning
 * screen connects its own handlers first.
 */
#include "zev/TargetValuesIndication.h"

#include <QLocale>

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"

namespace TargetValues {

namespace {

// Works on the shown number, so a value whose text is rounded to "0.00" counts as zero. Negative
// zero, which inverting 0 yields, does too.
QString sign(double v) {
    if (v > 0)
        return QStringLiteral("pos");
    if (v < 0)
        return QStringLiteral("neg");
    return QStringLiteral("zero");
}

}  // namespace

TargetValuesIndication::TargetValuesIndication(Text first, Text second, bool invert,
                                               QObject* parent)
    : QObject(parent), Invert(invert), first_(std::move(first)), second_(std::move(second)) {}

// An empty name hides the picture but keeps picture_. Staying hidden or getting the same name
// again emits nothing, so redundant redraws cost QML no update.
void TargetValuesIndication::show(const QString& picture) {
    const bool shown = !picture.isEmpty();
    if (shown == shown_ && (!shown || picture == picture_))
        return;
    shown_ = shown;
    if (shown)
        picture_ = picture;
    Q_EMIT changed();
}

// The C locale is fixed so that the user's regional settings cannot alter how a text is read.
double TargetValuesIndication::value(const QString& text, bool invert) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return 0;
    return invert ? -v : v;
}

// Null values still get the first draw. All four events redraw, though a picture uses two texts;
// show drops the repeats.
void TargetValuesIndicationCoupling::Start(Models::TargetValuesCoupling* tv) {
    if (tv) {
        using M = Models::TargetValuesCoupling;
        const auto redraw = [this] { UpdateSprite(); };
        connect(tv, &M::OnVerticalAngleChangedEvent, this, redraw);
        connect(tv, &M::OnHorizontalAngleChangedEvent, this, redraw);
        connect(tv, &M::OnVerticalOffsetChangedEvent, this, redraw);
        connect(tv, &M::OnHorizontalOffsetChangedEvent, this, redraw);
    }
    UpdateSprite();
}

void TargetValuesIndicationCoupling::UpdateSprite() {
    show(Picture(first_(), second_(), Invert));
}

// One unset text counts as zero: "0.05" and "?" give "TVCAposOzero", inverted "TVCAnegOzero".
QString TargetValuesIndicationCoupling::Picture(const QString& angle, const QString& offset,
                                                bool invert) {
    if (unset(angle) && unset(offset))
        return {};
    return QStringLiteral("TVCA") + sign(value(angle, invert)) + QStringLiteral("O") +
           sign(value(offset, invert));
}

void TargetValuesIndicationFeet::Start(Models::TargetValuesFeet* tf) {
    if (tf) {
        using M = Models::TargetValuesFeet;
        const auto redraw = [this] { UpdateSprite(); };
        for (auto event : {&M::OnHorizontalFootM1ChangedEvent, &M::OnHorizontalFootM2ChangedEvent,
                           &M::OnVerticalFootM1ChangedEvent, &M::OnVerticalFootM2ChangedEvent,
                           &M::OnHorizontalFootS1ChangedEvent, &M::OnHorizontalFootS2ChangedEvent,
                           &M::OnVerticalFootS1ChangedEvent, &M::OnVerticalFootS2ChangedEvent})
            connect(tf, event, this, redraw);
    }
    UpdateSprite();
}

void TargetValuesIndicationFeet::UpdateSprite() {
    show(Picture(first_(), second_(), Invert));
}

QString TargetValuesIndicationFeet::Picture(const QString& F1, const QString& F2, bool invert) {
    if (unset(F1) && unset(F2))
        return {};
    // Inverting comes before comparing, so the order of the feet turns as well. "0.2" and "0.5"
    // give "TVFposxpos"; inverted, -0.2 is the greater and gives "TVFnegxneg", with the x still at
    // the second foot.
    const double f1 = value(F1, invert), f2 = value(F2, invert);
    QString pattern;
    // Equal feet get no x. Nor do feet of different sign: -0.1 and 0.3 give "negpos", 0 and 0.3
    // "zeropos".
    if (f1 == f2)
        pattern = sign(f1) + sign(f2);
    else if (f1 < f2)
        // Of one sign, the x stands before the foot of the larger magnitude.
        pattern = f1 > 0   ? QStringLiteral("posxpos")
                  : f2 < 0 ? QStringLiteral("xnegneg")
                           : sign(f1) + sign(f2);
    else
        pattern = f2 > 0   ? QStringLiteral("xpospos")
                  : f1 < 0 ? QStringLiteral("negxneg")
                           : sign(f1) + sign(f2);
    return QStringLiteral("TVF") + pattern;
}

}  // namespace TargetValues
