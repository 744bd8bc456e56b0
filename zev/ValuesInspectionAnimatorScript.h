#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "platform/AnimationCurve.h"
#include "platform/FrameLoop.h"
#include "view/QmlSingleton.h"

namespace ViewControllers::Widgets {
class ValueSigns;
class StopSigns;
}  // namespace ViewControllers::Widgets

// The live values enlarged: a tap on the small value boxes grows six panels (per unit
// the detector value, the angle and the lights) from the boxes to their goals, a second
// tap shrinks them back. While they are up, their texts and signs follow the small ones
// every frame.
class ValuesInspectionAnimatorScript : public QObject,
                                       public QmlSingleton<ValuesInspectionAnimatorScript> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ValuesInspection)
    QML_SINGLETON
    // There are small boxes to enlarge.
    Q_PROPERTY(bool enlargeable READ enlargeable CONSTANT)
    Q_PROPERTY(bool panelsShown READ panelsShown NOTIFY changed)
    Q_PROPERTY(bool xPanelsShown READ xPanelsShown NOTIFY changed)
    // Movement fraction from the start anchors (0) to the goals (1), and the scale.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(double panelScale READ panelScale NOTIFY changed)
    Q_PROPERTY(bool moveTargets MEMBER moveTargets CONSTANT)
    Q_PROPERTY(QString SValueBig READ SValueBig NOTIFY changed)
    Q_PROPERTY(QString MValueBig READ MValueBig NOTIFY changed)
    Q_PROPERTY(QString SXValueBig READ SXValueBig NOTIFY changed)
    Q_PROPERTY(QString MXValueBig READ MXValueBig NOTIFY changed)
    Q_PROPERTY(QString SAngleValueBig READ SAngleValueBig NOTIFY changed)
    Q_PROPERTY(QString MAngleValueBig READ MAngleValueBig NOTIFY changed)
    // SBGSprite or MBGSprite: which unit each large label names.
    Q_PROPERTY(QString LeftLabelBig READ LeftLabelBig NOTIFY changed)
    Q_PROPERTY(QString RightLabelBig READ RightLabelBig NOTIFY changed)
    Q_PROPERTY(bool SRedBig READ SRedBig NOTIFY changed)
    Q_PROPERTY(bool SGreenBig READ SGreenBig NOTIFY changed)
    Q_PROPERTY(bool MRedBig READ MRedBig NOTIFY changed)
    Q_PROPERTY(bool MGreenBig READ MGreenBig NOTIFY changed)

public:
    static inline const QString SBGSprite = QStringLiteral("S");
    static inline const QString MBGSprite = QStringLiteral("M");

    // values and signs must outlive this; they are the small boxes and lights.
    ValuesInspectionAnimatorScript(const ViewControllers::Widgets::ValueSigns* values,
                                   const ViewControllers::Widgets::StopSigns* signs,
                                   QObject* parent = nullptr);
    ~ValuesInspectionAnimatorScript() override;

    // The first frame: the per-frame refresh, and the boxes' hiding.
    void Start();

    Q_INVOKABLE void triggerAnimation();
    void instantHide();
    void refreshValues();
    void SetValues();
    // One frame of the running animation.
    void AnimationStep(double frameTime);

    bool enlargeable() const { return values_ != nullptr; }
    bool panelsShown() const { return panelsShown_; }
    bool xPanelsShown() const { return xPanelsShown_; }
    double progress() const { return progress_; }
    double panelScale() const { return scale_; }
    QString SValueBig() const { return sValue_; }
    QString MValueBig() const { return mValue_; }
    QString SXValueBig() const { return sxValue_; }
    QString MXValueBig() const { return mxValue_; }
    QString SAngleValueBig() const { return sAngle_; }
    QString MAngleValueBig() const { return mAngle_; }
    QString LeftLabelBig() const { return leftLabel_; }
    QString RightLabelBig() const { return rightLabel_; }
    bool SRedBig() const { return sRed_; }
    bool SGreenBig() const { return sGreen_; }
    bool MRedBig() const { return mRed_; }
    bool MGreenBig() const { return mGreen_; }
    bool AnimationTriggered() const { return animationTriggered_; }
    double animProgress() const { return animProgress_; }

    // Settings (scene data).
    double AnimDuration = 1.0;
    platform::AnimationCurve animationCurve = platform::AnimationCurve::easeInOut(0, 0, 1, 1);
    bool changeSize = true;
    double startSize = 2;
    double targetSize = 2;
    bool moveTargets = true;

Q_SIGNALS:
    void changed();

private:
    void place(double f);
    void copy(bool withXAndLabels);

    const ViewControllers::Widgets::ValueSigns* values_;
    const ViewControllers::Widgets::StopSigns* signs_;
    platform::Connection refresh_;
    // Every frame, only while an animation runs.
    platform::Connection animation_;
    bool animationTriggered_ = false;
    bool shrink_ = false;
    double animProgress_ = 0;
    bool panelsShown_ = false;
    bool xPanelsShown_ = false;
    double progress_ = 0;
    double scale_ = 0;
    QString sValue_, mValue_, sxValue_, mxValue_, sAngle_, mAngle_;
    QString leftLabel_ = MBGSprite;
    QString rightLabel_ = SBGSprite;
    bool sRed_ = false, sGreen_ = false, mRed_ = false, mGreen_ = false;
};
