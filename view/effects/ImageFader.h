#pragma once

#include <QObject>

#include "platform/Routine.h"
#include "platform/Tween.h"

// Fades or pulses an interface element: QML binds the element's opacity to alpha. The
// percentages count transparency: 100 % is fully transparent, and they are not clamped
// (150 % aims the alpha at -0.5). Every operation but SetPulsing stops a running pulse.
class ImageFader : public QObject {
    Q_OBJECT
    Q_PROPERTY(double alpha READ alpha NOTIFY alphaChanged)

public:
    explicit ImageFader(QObject* parent = nullptr);
    ~ImageFader() override;

    // The alpha jumps to 0 and is aimed at 100 % (also 0); the delay is not used.
    void SetSolid(float delay);
    // After delay seconds: 100 %, the alpha fading to 0.
    void SetSolidDelayed(float delay);
    void SetInvisible();
    void SetFaded(int alpha);
    void SetPulsing(int max, int min);

    double alpha() const { return alpha_; }
    // Where the running fade ends.
    double targetAlpha() const { return target_; }

    int pulseStep = 5;
    int currentAlpha = 0;
    bool isPulsing = false;
    int maxPulse = 100;
    int minPulse = 10;
    float duration = 0.1f;

Q_SIGNALS:
    void alphaChanged();

private:
    static platform::Routine PulseRoutine(ImageFader* self);
    static platform::Routine SolidDelayedRoutine(ImageFader* self, float delay);
    void stopPulsing();
    void SetAlphaPercent(int percent);
    void fadeTo(double target);
    void setAlpha(double alpha);

    double alpha_ = 1.0;
    double target_ = 1.0;
    platform::Tween::Ptr tween_;
    platform::RoutineHandle pulse_;
    platform::RoutineHandle delayed_;
};
