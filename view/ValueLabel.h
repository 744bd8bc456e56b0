#pragma once

#include <QObject>
#include <QString>

// A text on a screen that shows one value in the current unit system, formatted
// by the kind of value it is. QML binds `text`.
class ValueLabel : public QObject {
    Q_OBJECT
    Q_PROPERTY(ValueTypes type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    enum ValueTypes { Dimension = 0, AngleError = 1, OffsetError = 2, FeetError = 3 };
    Q_ENUM(ValueTypes)

    explicit ValueLabel(ValueTypes type = Dimension, QObject* parent = nullptr);

    ValueTypes type() const { return type_; }
    void setType(ValueTypes type);
    QString text() const { return text_; }

    Q_INVOKABLE void SetValue(float value);

signals:
    void typeChanged();
    void textChanged();

private:
    ValueTypes type_;
    QString text_;
};
