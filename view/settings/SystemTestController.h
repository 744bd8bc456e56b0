/*
 * Declares a QML-facing adapter that holds no panel values of its own, only a reference to the
 * test and one rotator. Its read-only properties share a single change signal, so one emission
 * makes QML bindings on them evaluate again. Input arrives through the invokable methods, which
 * return nothing; their effect shows up in the properties.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "view/QmlSingleton.h"
#include "view/components/TamrikRotator.h"

// A forward declaration is enough because only a reference is used here; the source file includes
// the full type to call it and connect to its signal.
class SystemTest;

// The hidden system-test panel: both units' names, live Y, X and rotation, battery and
// firmware, the zero and record buttons and the spinners of a recording. It shows what
// the system test (units) says and hands the buttons and the hidden taps to it. QML
// reaches it as the singleton SystemTestView.
class SystemTestController : public QObject, public QmlSingleton<SystemTestController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SystemTestView)
    QML_SINGLETON
    Q_PROPERTY(bool panelVisible READ panelVisible NOTIFY changed)
    Q_PROPERTY(QString mNametext READ mNametext NOTIFY changed)
    Q_PROPERTY(QString mYtext READ mYtext NOTIFY changed)
    Q_PROPERTY(QString mXtext READ mXtext NOTIFY changed)
    Q_PROPERTY(QString mRtext READ mRtext NOTIFY changed)
    Q_PROPERTY(QString mBatttext READ mBatttext NOTIFY changed)
    Q_PROPERTY(QString mFwtext READ mFwtext NOTIFY changed)
    Q_PROPERTY(QString sNametext READ sNametext NOTIFY changed)
    Q_PROPERTY(QString sYtext READ sYtext NOTIFY changed)
    Q_PROPERTY(QString sXtext READ sXtext NOTIFY changed)
    Q_PROPERTY(QString sRtext READ sRtext NOTIFY changed)
    Q_PROPERTY(QString sBatttext READ sBatttext NOTIFY changed)
    Q_PROPERTY(QString sFwtext READ sFwtext NOTIFY changed)
    Q_PROPERTY(bool valuesVisible READ valuesVisible NOTIFY changed)
    Q_PROPERTY(bool spinnersVisible READ spinnersVisible NOTIFY changed)
    Q_PROPERTY(QString samplesLeftText READ samplesLeftText NOTIFY changed)
    Q_PROPERTY(bool recordVisible READ recordVisible NOTIFY changed)
    Q_PROPERTY(bool recordInteractable READ recordInteractable NOTIFY changed)
    Q_PROPERTY(bool liveVisible READ liveVisible NOTIFY changed)
    Q_PROPERTY(bool zeroVisible READ zeroVisible NOTIFY changed)
    Q_PROPERTY(bool unZeroVisible READ unZeroVisible NOTIFY changed)
    Q_PROPERTY(bool zeroInteractable READ zeroInteractable NOTIFY changed)
    Q_PROPERTY(TamrikRotator* spinner READ spinner CONSTANT)

public:
    // The test must outlive this object, since getters and click handlers use it without a check.
    // The parent, if given, owns the controller in the usual Qt way.
    explicit SystemTestController(SystemTest& test, QObject* parent = nullptr);

    bool panelVisible() const;
    QString mNametext() const;
    QString mYtext() const;
    QString mXtext() const;
    QString mRtext() const;
    QString mBatttext() const;
    QString mFwtext() const;
    QString sNametext() const;
    QString sYtext() const;
    QString sXtext() const;
    QString sRtext() const;
    QString sBatttext() const;
    QString sFwtext() const;
    bool valuesVisible() const;
    bool spinnersVisible() const;
    QString samplesLeftText() const;
    bool recordVisible() const;
    bool recordInteractable() const;
    bool liveVisible() const;
    bool zeroVisible() const;
    bool unZeroVisible() const;
    bool zeroInteractable() const;
    // Points at a member, so callers must not delete it. The address stays the same for the
    // controller's life, which is what lets the property be CONSTANT while the rotator's own state
    // changes.
    TamrikRotator* spinner() { return &spinner_; }

    // The hidden button: the drawer's version text.
    Q_INVOKABLE void SecretButtonOnClick();
    Q_INVOKABLE void HideSystemTest();
    Q_INVOKABLE void ZeroButtonOnClick();
    Q_INVOKABLE void UnZeroButtonOnClick();
    Q_INVOKABLE void RecordButtonOnClick();
    Q_INVOKABLE void LiveButtonOnClick();

Q_SIGNALS:
    // Carries no hint of which value changed. A new property that reads from the panel can use it
    // as its NOTIFY signal without further wiring.
    void changed();

private:
    // Not owned, and bound once in the constructor: it can't be null or be pointed at another test
    // later.
    SystemTest& test_;
    TamrikRotator spinner_;
};
