/*
 * Binds a PolarPlot to a loaded scene and to the slider values of its developer view. Construction
 * finds the plot's nodes by name, takes the two flip curves from the scene's properties and
 * connects swipes to the flip. Each setter ignores an unchanged value, stores a new one, passes it
 * to the plot and emits valuesChanged. The plot's changed signal is forwarded as textsChanged,
 * which makes the captions, point count and flip state be read again.
 */
#include "view/polar/PolarPlotView.h"

#include <QVariantList>

#include "view/SceneMirror.h"

namespace {

// A curve of the scene description: [[time, value], ...] with smooth tangents; the
// fallback when it names none.
platform::AnimationCurve curveOf(const QVariant& keys, platform::AnimationCurve fallback) {
    const QVariantList list = keys.toList();
    // One key cannot describe a course over time, so it counts as none.
    if (list.size() < 2)
        return fallback;
    platform::AnimationCurve curve;
    for (const QVariant& key : list) {
        const QVariantList pair = key.toList();
        // An entry that is not a pair is skipped, and the rest of the curve still stands.
        if (pair.size() == 2)
            curve.addKey(pair[0].toDouble(), pair[1].toDouble());
    }
    // Smoothing comes last because a tangent depends on the neighbouring keys.
    curve.smoothTangents();
    return curve;
}

}  // namespace

// Looks the parts up by node name, so renaming a node in the scene detaches it here. A name that
// is not found leaves a null pointer, which the plot checks before use.
PolarPlot::Parts PolarPlotView::PartsFromScene(platform::Node& root) {
    PolarPlot::Parts p;
    const auto node = [&root](const char* name) {
        return QPointer<platform::Node>(root.findInDescendants(QString::fromLatin1(name)));
    };
    p.arrowTemplate = node("ArrowTemplate");
    p.pointTemplate = node("PointTemplate");
    // Child order matters: the first child marks the newest point, the next ones older points.
    if (platform::Node* list = root.findInDescendants(u"PointTemplates"))
        for (platform::Node* t : list->childNodes())
            p.pointTemplates.emplace_back(t);
    p.MeasurmentHolder = node("MeasurmentHolder");
    p.TrigonometryObject = node("TrigonometryObject");
    p.LinesHolder = node("LinesHolder");
    p.lineTemplate = node("LineTemplate");
    p.GreenToleranceArea = node("GreenToleranceArea");
    p.TransBackground = node("TransBackground");
    p.OuterRing = node("OuterRing");
    p.cam = node("PlotCamera");
    p.camPosFront = node("camPosFront");
    p.camPosBack = node("camPosBack");
    p.camLookTarget = node("camLookTarget");
    // Children without a mesh have nothing to fade and are left out.
    if (platform::Node* shaft = root.findInDescendants(u"holderShaft"))
        for (platform::Node* part : shaft->childNodes())
            if (part->mesh())
                p.shaftParts.emplace_back(part);
    // A material the scene lacks keeps its default value.
    for (const auto& [name, material] :
         {std::pair{u"ShaftTransMat", &p.ShaftTransMat}, {u"ShaftTransMat2", &p.ShaftTransMat2}})
        if (const platform::Node* n = root.findInDescendants(name); n && n->material())
            *material = *n->material();
    return p;
}

PolarPlotView::PolarPlotView(platform::Node& root, SceneMirror& mirror, const TouchInput& touches,
                             QObject* parent)
    : QObject(parent), mirror_(mirror), plot_(std::make_unique<PolarPlot>(PartsFromScene(root))) {
    const platform::Node* holder = root.findInDescendants(u"PolarPlot");
    const QVariantMap curves =
        holder ? holder->properties().value(QStringLiteral("polarPlot")).toMap() : QVariantMap();
    // The plot's built-in curves are the fallback, so a scene may give either curve, both or none.
    plot_->TweenCurve = curveOf(curves.value(QStringLiteral("tweenCurve")), plot_->TweenCurve);
    plot_->CameraCurve = curveOf(curves.value(QStringLiteral("cameraCurve")), plot_->CameraCurve);
    if (plot_->parts().cam)
        mirror_.setCameraNode(plot_->parts().cam);
    // A swipe over the 3D view, either way, turns the plot.
    const QSizeF half(kViewWidth / 2, kWindowHeight / 2);
    // The halves give (600, 540), the middle of the 1200 by 1080 view, and are passed both as a
    // point and as a size.
    swipes_ = std::make_unique<SwipeDetection>(touches, QPointF(half.width(), half.height()), half);
    connect(swipes_.get(), &SwipeDetection::OnSwipeLeft, this, &PolarPlotView::flip);
    connect(swipes_.get(), &SwipeDetection::OnSwipeRight, this, &PolarPlotView::flip);
    connect(plot_.get(), &PolarPlot::changed, this, &PolarPlotView::textsChanged);
}

PolarPlotView::~PolarPlotView() = default;

// The plot's own start comes first and draws its default line count; the view's stored values then
// replace it and fill in the captions, which are empty until now.
void PolarPlotView::Start() {
    plot_->Start();
    plot_->SetLineDivisions(float(lines_));
    plot_->SetGreenToleranceArea(float(tolerance_));
    setTexts();
}

void PolarPlotView::setTexts() {
    plot_->SetTexts(float(tolerance_), float(angle_), float(magnitude_));
}

void PolarPlotView::setLines(double value) {
    if (value == lines_)
        return;
    lines_ = value;
    // The plot truncates the count, so going from 2 to 2.5 redraws the same two lines.
    plot_->SetLineDivisions(float(value));
    Q_EMIT valuesChanged();
}

void PolarPlotView::setTolerance(double value) {
    if (value == tolerance_)
        return;
    tolerance_ = value;
    plot_->SetGreenToleranceArea(float(value));
    // The ring follows the disc, not only a new point.
    plot_->SetOuterRing();
    setTexts();
    Q_EMIT valuesChanged();
}

// Changes the caption and the angle of the next point; points already added stay where they are.
void PolarPlotView::setAngle(double value) {
    if (value == angle_)
        return;
    angle_ = value;
    setTexts();
    Q_EMIT valuesChanged();
}

void PolarPlotView::setMagnitude(double value) {
    if (value == magnitude_)
        return;
    magnitude_ = value;
    setTexts();
    Q_EMIT valuesChanged();
}

// Adds a point at the current slider values; repeated calls add duplicates, which the plot keeps.
void PolarPlotView::addPoint() {
    plot_->AddMeasurementPoint(float(angle_), float(magnitude_));
}

void PolarPlotView::clearPoints() {
    plot_->ClearMeasurementPoints();
}

// Button and swipes both end here, and the plot ignores the call while a flip is running.
void PolarPlotView::flip() {
    plot_->FlipScreen();
}

QString PolarPlotView::pointsText() const {
    // Counts the stored pairs rather than the drawn markers.
    return QStringLiteral("Points: %1").arg(plot_->RadiansesAndMagnitudes.size());
}
