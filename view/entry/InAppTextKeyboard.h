#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "view/entry/TextKeyboard.h"

// The app's own one-line text field, standing in for the on-screen keyboard on
// a device without one (the desktop). The overlay shows it while it is open and
// reports the user's answer: done, cancelled, or the field losing the focus.
class InAppTextKeyboard : public QObject, public TextKeyboard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE SetText NOTIFY changed)

public:
    using QObject::QObject;

    bool IsSupported() const override { return true; }
    void Open(const QString& text) override;
    void Close() override;
    Status status() const override { return status_; }
    QString text() const override { return text_; }

    bool isOpen() const { return open_; }
    void SetText(const QString& text);

    // The field's answers; each closes it. Ignored while it is not open.
    Q_INVOKABLE void Done() { Answer(Status::Done); }
    Q_INVOKABLE void Cancel() { Answer(Status::Canceled); }
    Q_INVOKABLE void FocusLost() { Answer(Status::LostFocus); }

Q_SIGNALS:
    void changed();

private:
    void Answer(Status status);

    bool open_ = false;
    Status status_ = Status::Canceled;
    QString text_;
};
