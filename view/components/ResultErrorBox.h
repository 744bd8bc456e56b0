#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "calc/Tolerance.h"

// One result box as the screen draws it: its value, unit and per-distance texts, its band
// ("Within", "OneTol", "TwoTol", or none while the box is neutral) and its sign icon
// ("WithinNegative" ... "OutsidePositive", none while neutral).
class ResultErrorBox : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ResultErrorBox)
    QML_UNCREATABLE("made by the result and live screens")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(QString perDist READ perDist NOTIFY changed)
    Q_PROPERTY(QString band READ band NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)

public:
    using QObject::QObject;
    bool shown() const { return shown_; }
    QString text() const { return text_; }
    QString unit() const { return unit_; }
    QString perDist() const { return perDist_; }
    QString band() const { return band_; }
    QString icon() const { return icon_; }

    void SetShown(bool shown);
    void SetText(const QString& text);
    // The unit the value is given in (an angle's gap, before its per-distance text).
    void SetUnit(const QString& unit);
    void SetPerDist(const QString& text);
    // Colours the box by the level; an empty level (no value) leaves it neutral.
    // Returns whether the box is within tolerance.
    bool Eval(ErrorLevel level);
    // Neither band nor icon: a box that does not count.
    void Uncolor();
    // Shows what other shows (its value, unit and look), keeping its own shown state.
    void CopyLook(const ResultErrorBox& other);

Q_SIGNALS:
    void changed();

private:
    void set(QString& field, const QString& value);
    bool shown_ = true;
    QString text_;
    QString unit_;
    QString perDist_;
    QString band_;
    QString icon_;
};
