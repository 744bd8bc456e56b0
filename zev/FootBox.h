#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

// One foot's box on the feet-lock views, as the screen draws it: which foot it shows
// ("FS2", "FS1", "F1", "F2"), its value text and whether it shows, the one arrow shown
// (its child's name, empty for none), which padlock shows and, on the shims view, whether
// the foot's shim shows.
class FootBox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the feet-lock views")
    Q_PROPERTY(QString footName READ footName NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(bool labelShown READ labelShown NOTIFY changed)
    Q_PROPERTY(QString arrow READ arrow NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(bool shim READ shim NOTIFY changed)

public:
    using QObject::QObject;

    // The feet along the train, by foot number 0 to 3.
    static QString FootName(int foot) {
        static const char* const names[] = {"FS2", "FS1", "F1", "F2"};
        return foot >= 0 && foot < 4 ? QString::fromLatin1(names[foot]) : QString();
    }

    QString footName() const { return footName_; }
    QString label() const { return label_; }
    bool labelShown() const { return labelShown_; }
    QString arrow() const { return arrow_; }
    bool locked() const { return locked_; }
    bool unlocked() const { return unlocked_; }
    bool shim() const { return shim_; }

    void SetFoot(int foot) { set(footName_, FootName(foot)); }
    void SetLabel(const QString& text) { set(label_, text); }
    void SetLabelShown(bool shown) { set(labelShown_, shown); }
    void SetArrow(const QString& child) { set(arrow_, child); }
    void SetShim(bool shown) { set(shim_, shown); }
    void SetPadlocks(bool locked, bool unlocked) {
        set(locked_, locked);
        set(unlocked_, unlocked);
    }

Q_SIGNALS:
    void changed();

private:
    template <class T>
    void set(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

    QString footName_;
    QString label_;
    bool labelShown_ = false;
    QString arrow_;
    bool locked_ = false;
    bool unlocked_ = true;
    bool shim_ = false;
};
