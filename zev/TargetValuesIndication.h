#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>

namespace Models {
class TargetValuesCoupling;
class TargetValuesFeet;
}  // namespace Models

namespace TargetValues {

// A small picture of the pattern two shown target values make (which way the motor is
// offset and tilted, or how its feet compare). It reads the texts the target-value screen
// shows, not the numbers, and redraws when a target value changes. With Invert both signs
// are mirrored, for a copy seen from the other side. QML shows the child whose name is
// picture while shown holds.
class TargetValuesIndication : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TargetValuesIndication)
    QML_UNCREATABLE("made by the target-value screens")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)

public:
    // Where a screen shows its indications: the normal layout's, then the flipped one's.
    enum Place { Vertical, Horizontal, VerticalFlipped, HorizontalFlipped };
    // One shown text: a number the invariant culture reads, or "?" while unset.
    using Text = std::function<QString()>;

    TargetValuesIndication(Text first, Text second, bool invert, QObject* parent = nullptr);

    bool shown() const { return shown_; }
    QString picture() const { return picture_; }
    const bool Invert;

    // Redraws from the two texts.
    virtual void UpdateSprite() = 0;

Q_SIGNALS:
    void changed();

protected:
    // The picture, or none: the image is disabled and keeps the picture it had.
    void show(const QString& picture);
    // The text as a number, 0 for "?" (and for text outside the screens' formats); negated
    // for an inverted copy.
    static double value(const QString& text, bool invert);
    static bool unset(const QString& text) { return text == QStringLiteral("?"); }

    Text first_, second_;

private:
    bool shown_ = false;
    QString picture_;
};

// The coupling's pattern from its angle and offset texts: "TVCA" angle sign "O" offset sign
// ("TVCAposOzero" ...).
class TargetValuesIndicationCoupling : public TargetValuesIndication {
    Q_OBJECT
    QML_NAMED_ELEMENT(TargetValuesIndicationCoupling)
    QML_UNCREATABLE("made by the coupling target-value screen")

public:
    TargetValuesIndicationCoupling(Text controllingAngle, Text controllingOffset, bool invert,
                                   QObject* parent = nullptr)
        : TargetValuesIndication(std::move(controllingAngle), std::move(controllingOffset), invert,
                                 parent) {}

    // The first frame: follows the four coupling values.
    void Start(Models::TargetValuesCoupling* targetValuesCoupling);
    void UpdateSprite() override;
    // The picture of two texts; empty while both are unset.
    static QString Picture(const QString& angle, const QString& offset, bool invert);
};

// The motor feet's pattern from the front (F1) and rear (F2) foot texts: "TVF" front sign
// and rear sign, an "x" before the larger of two with one sign ("TVFposxpos" ...).
class TargetValuesIndicationFeet : public TargetValuesIndication {
    Q_OBJECT
    QML_NAMED_ELEMENT(TargetValuesIndicationFeet)
    QML_UNCREATABLE("made by the foot target-value screen")

public:
    TargetValuesIndicationFeet(Text F1, Text F2, bool invert, QObject* parent = nullptr)
        : TargetValuesIndication(std::move(F1), std::move(F2), invert, parent) {}

    // The first frame: follows the eight foot values.
    void Start(Models::TargetValuesFeet* targetValuesFeet);
    void UpdateSprite() override;
    static QString Picture(const QString& f1, const QString& f2, bool invert);
};

}  // namespace TargetValues
