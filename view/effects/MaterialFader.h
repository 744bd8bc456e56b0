#pragma once

#include <QObject>
#include <QPointer>

#include "platform/Node.h"
#include "platform/Routine.h"

// Fades or pulses a 3D object through the alpha of its materials: every node of the
// object's subtree that carries a material. A faded object blends (Fade); a solid one is
// drawn opaque again. Every operation but SetPulsing stops a running pulse first.
class MaterialFader : public QObject {
    Q_OBJECT

public:
    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    // The pause between two passes of a pulse.
    static constexpr double kPulseSeconds = 0.1;

    // object must outlive this or be destroyed first (the fader then does nothing).
    explicit MaterialFader(platform::Node* object, QObject* parent = nullptr);
    ~MaterialFader() override;

    void SetSolid();
    void SetInvisible();
    void SetFaded(int alpha);
    // Starts pulsing between max and min percent; while pulsing only the bounds change.
    void SetPulsing(int max, int min);

    // The blend factors, depth write, keywords and draw order of one blend mode.
    static void ChangeRenderMode(platform::Material& material, BlendMode mode);

    int pulseStep = 5;
    int currentAlpha = 0;
    bool isPulsing = false;
    int maxPulse = 100;
    int minPulse = 10;

private:
    static platform::Routine PulseRoutine(MaterialFader* self);
    void stopPulsing();
    void SetAlphaPercent(int percent);
    template <class F>
    void forEachMaterial(F f);

    QPointer<platform::Node> object_;
    platform::RoutineHandle pulse_;
};
