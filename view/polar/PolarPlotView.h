#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <memory>

#include "platform/Node.h"
#include "view/SwipeDetection.h"
#include "view/TouchInput.h"
#include "view/polar/PolarPlot.h"

class SceneMirror;

// The polar plot's developer view: the plot in a 3D scene of its own, seen in a 3D view
// beside four sliders (line count, tolerance, angle, magnitude) and the add, clear and flip
// buttons. A swipe over the 3D view flips the plot as the button does.
class PolarPlotView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(SceneMirror* mirror READ mirror CONSTANT)
    Q_PROPERTY(double viewWidth READ viewWidth CONSTANT)
    Q_PROPERTY(double windowWidth READ windowWidth CONSTANT)
    Q_PROPERTY(double windowHeight READ windowHeight CONSTANT)
    Q_PROPERTY(double lines READ lines NOTIFY valuesChanged)
    Q_PROPERTY(double tolerance READ tolerance NOTIFY valuesChanged)
    Q_PROPERTY(double angle READ angle NOTIFY valuesChanged)
    Q_PROPERTY(double magnitude READ magnitude NOTIFY valuesChanged)
    Q_PROPERTY(double linesMax READ linesMax CONSTANT)
    Q_PROPERTY(double toleranceMax READ magnitudeMax CONSTANT)
    Q_PROPERTY(double angleMax READ angleMax CONSTANT)
    Q_PROPERTY(double magnitudeMax READ magnitudeMax CONSTANT)
    Q_PROPERTY(double toleranceStep READ magnitudeStep CONSTANT)
    Q_PROPERTY(double angleStep READ angleStep CONSTANT)
    Q_PROPERTY(double magnitudeStep READ magnitudeStep CONSTANT)
    Q_PROPERTY(QString linesText READ linesText NOTIFY textsChanged)
    Q_PROPERTY(QString toleranceText READ toleranceText NOTIFY textsChanged)
    Q_PROPERTY(QString radiansText READ radiansText NOTIFY textsChanged)
    Q_PROPERTY(QString magnitudeText READ magnitudeText NOTIFY textsChanged)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY textsChanged)
    Q_PROPERTY(bool flipping READ flipping NOTIFY textsChanged)

public:
    // The window the view is laid out for, and the share of its width the 3D view takes
    // (the controls stand right of it).
    static constexpr double kWindowWidth = 1920, kWindowHeight = 1080, kViewWidth = 1200;
    static constexpr double kLinesMax = 12, kAngleMax = 360, kAngleStep = 15;
    // The plot's radius in magnitude units, and the steps of tolerance and magnitude.
    static constexpr double kMagnitudeMax = 5, kMagnitudeStep = 0.25;

    // The plot's parts as the scene description "polar_plot" names them.
    static PolarPlot::Parts PartsFromScene(platform::Node& root);

    // root (the plot's scene) and mirror (the 3D view's copy of it, rooted there) and
    // touches (the window's) must outlive this.
    PolarPlotView(platform::Node& root, SceneMirror& mirror, const TouchInput& touches,
                  QObject* parent = nullptr);
    ~PolarPlotView() override;

    // When the scene starts: the plot's own start and the captions.
    void Start();

    Q_INVOKABLE void setLines(double value);
    Q_INVOKABLE void setTolerance(double value);
    Q_INVOKABLE void setAngle(double value);
    Q_INVOKABLE void setMagnitude(double value);
    Q_INVOKABLE void addPoint();
    Q_INVOKABLE void clearPoints();
    Q_INVOKABLE void flip();

    PolarPlot& plot() { return *plot_; }
    SceneMirror* mirror() const { return &mirror_; }
    double viewWidth() const { return kViewWidth; }
    double windowWidth() const { return kWindowWidth; }
    double windowHeight() const { return kWindowHeight; }
    double lines() const { return lines_; }
    double tolerance() const { return tolerance_; }
    double angle() const { return angle_; }
    double magnitude() const { return magnitude_; }
    double linesMax() const { return kLinesMax; }
    double angleMax() const { return kAngleMax; }
    double angleStep() const { return kAngleStep; }
    double magnitudeMax() const { return kMagnitudeMax; }
    double magnitudeStep() const { return kMagnitudeStep; }
    QString linesText() const { return plot_->LinesText; }
    QString toleranceText() const { return plot_->ToleranceText; }
    QString radiansText() const { return plot_->RadiansText; }
    QString magnitudeText() const { return plot_->MagnitudeText; }
    // How many points the plot holds, as the view says it.
    QString pointsText() const;
    bool flipping() const { return plot_->flipStarted; }

Q_SIGNALS:
    void valuesChanged();
    void textsChanged();

private:
    void setTexts();

    SceneMirror& mirror_;
    std::unique_ptr<PolarPlot> plot_;
    std::unique_ptr<SwipeDetection> swipes_;
    double lines_ = 2, tolerance_ = 1, angle_ = 0, magnitude_ = 1;
};
