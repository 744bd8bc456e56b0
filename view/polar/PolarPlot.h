#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector2D>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Node.h"
#include "platform/Routine.h"

// A polar plot in a 3D scene of its own: radial lines, a round tolerance area, measurement
// points given as angle (degrees, whatever the caption says) and magnitude with arrows from
// each point to the next, and an outer ring lit while the newest point lies outside the
// tolerance. Its flip swings the camera between a front and a back viewpoint, fading the
// shaft model on the way.
class PolarPlot : public QObject {
    Q_OBJECT

public:
    enum class CameraPerspective { Front = 0, Back = 1, Right = 2, Left = 3 };

    // The plot's objects; the templates are copied, never shown themselves.
    struct Parts {
        QPointer<platform::Node> arrowTemplate, pointTemplate;
        std::vector<QPointer<platform::Node>> pointTemplates;
        QPointer<platform::Node> MeasurmentHolder, TrigonometryObject, LinesHolder, lineTemplate;
        QPointer<platform::Node> GreenToleranceArea, TransBackground, OuterRing;
        QPointer<platform::Node> cam, camPosFront, camPosBack, camLookTarget;
        // The shaft model's parts, and the materials they take towards the front and the back.
        std::vector<QPointer<platform::Node>> shaftParts;
        platform::Material ShaftTransMat, ShaftTransMat2;
    };
    using Nodes = std::vector<QPointer<platform::Node>>;

    static constexpr double kFlipSeconds = 1.25;

    explicit PolarPlot(Parts parts, QObject* parent = nullptr);
    ~PolarPlot() override;

    // When the plot starts: the shaft opaque, no points, the lines drawn.
    void Start();
    void ClearObjects();
    // No lines for 0 or fewer divisions.
    void SetLines(int divisions);
    void SetLineDivisions(float sliderValue);
    void SetGreenToleranceArea(float sliderValue);
    void AddMeasurementPoint(float angle, float magnitude);
    void ClearMeasurementPoints();
    void SetTexts(float tolerance, float angle, float magnitude);
    void ConvertToVectorsFromRadiansAndMagnitudes();
    void SetMeasurementPoints();
    void SetOuterRing();
    void FlipScreen();

    Parts& parts() { return parts_; }
    const Nodes& Lines() const { return Lines_; }
    const Nodes& GeneratedObjectsList() const { return points_; }
    const Nodes& GeneratedArrowsList() const { return arrows_; }

    int RadialDivisions = 2;
    std::vector<QVector2D> RadiansesAndMagnitudes;
    std::vector<QVector2D> measurementPoints;
    QString LinesText, ToleranceText, RadiansText, MagnitudeText;
    CameraPerspective previousCameraPerspective = CameraPerspective::Back;
    CameraPerspective currentCameraPerspective = CameraPerspective::Front;
    platform::AnimationCurve TweenCurve = platform::AnimationCurve::linear(0, 0, 1, 1);
    platform::AnimationCurve CameraCurve = platform::AnimationCurve::linear(0, 0, 1, 0);
    bool flipStarted = false;

Q_SIGNALS:
    // The texts, the ring or the flip changed.
    void changed();

private:
    static platform::Routine CameraTween(PolarPlot* self);
    static void destroyAll(Nodes& nodes);
    void setShaftAlpha(float alpha);

    Parts parts_;
    Nodes Lines_, points_, arrows_;
    // The material the shaft's parts wear now: the front's or the back's.
    platform::Material* shaftMaterial_ = nullptr;
    platform::RoutineHandle tween_;
};
