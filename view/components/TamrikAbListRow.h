#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>

// One row of a check-box list (units, reports, files): a check mark, a lock mark
// and a free string for the owner, such as a file path.
class TamrikAbListRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its list")
    Q_PROPERTY(int rowId READ rowId CONSTANT)
    Q_PROPERTY(bool isChecked READ IsChecked NOTIFY changed)
    // The check box can be pressed.
    Q_PROPERTY(bool selectable READ selectable NOTIFY changed)
    Q_PROPERTY(bool locked READ Locked WRITE SetLocked NOTIFY changed)
    Q_PROPERTY(QString customString MEMBER customString NOTIFY changed)

public:
    using CheckedChangedCallback = std::function<void(bool CheckedStatus)>;

    explicit TamrikAbListRow(int id = 0, QObject* parent = nullptr);

    // Each applies the check status: the mark follows it and the callback, when
    // set, is told (also when the status did not change).
    Q_INVOKABLE void Check();
    Q_INVOKABLE void Uncheck();
    Q_INVOKABLE void ToggleCheckmark();

    bool Locked() const { return locked; }
    // The lock mark is shown exactly while locked.
    void SetLocked(bool value);
    void SetSelectable();
    void SetUnselectable();

    CheckedChangedCallback OnCheckedChanged() const { return onCheckedChanged_; }
    void SetOnCheckedChanged(CheckedChangedCallback callback) {
        onCheckedChanged_ = std::move(callback);
    }

    int rowId() const { return id; }
    bool IsChecked() const { return isChecked; }
    bool selectable() const { return selectable_; }

    // The owner's row number.
    const int id;
    bool isChecked = false;
    QString customString;
    bool locked = false;

Q_SIGNALS:
    void changed();

private:
    void ApplyCheckStatus();

    bool selectable_ = true;
    CheckedChangedCallback onCheckedChanged_;
};
