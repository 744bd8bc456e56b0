/*
 * Keeps the points as angle and magnitude pairs and rebuilds their scene nodes whenever one is
 * added. The old copies are destroyed, the pairs become plane positions, and markers, arrows and
 * the ring are made from those; the order matters because each step reads what the one before
 * left. The radial lines are rebuilt separately from their count. A flip runs as a coroutine on
 * fixed steps, with flipStarted refusing a second one meanwhile.
 */
#include "view/polar/PolarPlot.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "platform/FrameLoop.h"

namespace {

// Two places, halves to even.
QString twoPlaces(float v) {
    // The rounding mode belongs to the whole thread, so it is put back after use. Ties go to the
    // even digit: 0.125 becomes 12.5, then 12, and prints 0.12, while 0.375 prints 0.38.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(double(v) * 100.0) / 100.0;
    std::fesetround(mode);
    return QString::number(rounded, 'f', 2);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

PolarPlot::PolarPlot(Parts parts, QObject* parent) : QObject(parent), parts_(std::move(parts)) {}

PolarPlot::~PolarPlot() {
    // The coroutine holds a plain pointer to this plot and must not resume after it is gone.
    tween_.stop();
}

void PolarPlot::destroyAll(Nodes& nodes) {
    for (const QPointer<platform::Node>& node : nodes)
        if (node)
            node->destroy();
    nodes.clear();
}

void PolarPlot::Start() {
    for (platform::Material* m : {&parts_.ShaftTransMat, &parts_.ShaftTransMat2}) {
        m->color = Qt::white;
        m->alpha = 1;
    }
    // Only the nodes go; pairs already in RadiansesAndMagnitudes are converted and drawn again
    // below.
    ClearObjects();
    SetLines(RadialDivisions);
    ConvertToVectorsFromRadiansAndMagnitudes();
    SetMeasurementPoints();
}

void PolarPlot::ClearObjects() {
    destroyAll(points_);
    destroyAll(arrows_);
}

void PolarPlot::SetLines(int divisions) {
    destroyAll(Lines_);
    if (!parts_.lineTemplate || !parts_.LinesHolder)
        return;
    // Each line is a whole diameter: together they split the half turn.
    for (int i = 0; i < divisions; ++i) {
        platform::Node* line = parts_.lineTemplate->copySubtree(parts_.LinesHolder);
        line->setActive(true);
        line->setLocalPosition({});
        // Three divisions give 0, 60 and 120 degrees; 180 would repeat the first line.
        line->setLocalEulerAngles({0, 0, 180.0f / float(divisions) * float(i)});
        Lines_.emplace_back(line);
    }
}

void PolarPlot::SetLineDivisions(float sliderValue) {
    // The cast drops the fraction, so 3.9 draws three lines.
    RadialDivisions = int(sliderValue);
    SetLines(RadialDivisions);
    LinesText = QStringLiteral("Line Amount: ") + QString::number(RadialDivisions);
    Q_EMIT changed();
}

void PolarPlot::SetGreenToleranceArea(float sliderValue) {
    if (!parts_.GreenToleranceArea)
        return;
    const QVector3D scale = parts_.GreenToleranceArea->localScale();
    parts_.GreenToleranceArea->setLocalScale({sliderValue, sliderValue, scale.z()});
}

void PolarPlot::AddMeasurementPoint(float angle, float magnitude) {
    RadiansesAndMagnitudes.emplace_back(angle, magnitude);
    ClearObjects();
    ConvertToVectorsFromRadiansAndMagnitudes();
    SetMeasurementPoints();
}

void PolarPlot::ClearMeasurementPoints() {
    RadiansesAndMagnitudes.clear();
    measurementPoints.clear();
    ClearObjects();
    SetOuterRing();
}

void PolarPlot::SetTexts(float tolerance, float angle, float magnitude) {
    ToleranceText = QStringLiteral("Tolerance: ") + twoPlaces(tolerance);
    MagnitudeText = QStringLiteral("Magnitude: ") + twoPlaces(magnitude);
    RadiansText = QStringLiteral("Radians: ") + QString::number(angle);
    Q_EMIT changed();
}

// Lets a helper node do the trigonometry: it is put at the origin, turned by the angle in degrees
// and moved along its own Y axis by the magnitude, and its resulting position is read back. Under
// an unrotated parent, angle 0 and magnitude 2 give (0, 2). Without the helper the list stays
// empty.
void PolarPlot::ConvertToVectorsFromRadiansAndMagnitudes() {
    measurementPoints.clear();
    platform::Node* trig = parts_.TrigonometryObject;
    if (!trig)
        return;
    for (const QVector2D& point : RadiansesAndMagnitudes) {
        trig->setPosition({});
        trig->setLocalEulerAngles({0, 0, point.x()});
        trig->translate({0, point.y(), 0}, platform::Space::Self);
        measurementPoints.emplace_back(trig->position().x(), trig->position().y());
    }
}

// Builds markers from measurementPoints, then arrows from the markers. The lists are emptied
// without destroying their nodes, so ClearObjects has to run first, as Start and
// AddMeasurementPoint do.
void PolarPlot::SetMeasurementPoints() {
    points_.clear();
    arrows_.clear();
    if (!parts_.MeasurmentHolder)
        return;
    const auto& list = parts_.pointTemplates;
    // k counts back from the newest point, so templates are chosen by age. With three templates
    // and five points, the newest three take templates 0, 1 and 2, and the two older ones repeat
    // template 2. The single pointTemplate serves only when the list is empty.
    for (size_t k = 0; k < measurementPoints.size(); ++k) {
        const QVector2D p = measurementPoints[measurementPoints.size() - 1 - k];
        platform::Node* from = k < list.size() ? list[k].data()
                               : !list.empty() ? list.back().data()
                                               : parts_.pointTemplate.data();
        if (!from)
            continue;
        platform::Node* point = from->copySubtree(parts_.MeasurmentHolder);
        point->setActive(true);
        // Positions are drawn at half scale: magnitude 5 lies 2.5 from the holder's centre.
        point->setLocalPosition({p.x() * 0.5f, p.y() * 0.5f, 0});
        points_.emplace_back(point);
    }
    // Back to oldest first, so that neighbours j - 1 and j run forward in time for the arrows.
    std::reverse(points_.begin(), points_.end());
    // The test comes before the decrement: three markers give j = 2 and then 1, and fewer than two
    // give no arrow. arrows_ therefore starts with the newest arrow.
    for (size_t j = points_.size(); parts_.arrowTemplate && j-- > 1;) {
        const QVector3D a = points_[j - 1]->position();
        const QVector3D b = points_[j]->position();
        platform::Node* arrow = parts_.arrowTemplate->copySubtree(parts_.MeasurmentHolder);
        arrow->setActive(true);
        arrow->setPosition(a + 0.75f * (b - a));
        // Between two equal points the arrow stands on its target and keeps its turn.
        arrow->lookAt(b);
        if (arrow->childCount() > 0 && arrow->child(0)->childCount() > 0) {
            platform::Node* shaft = arrow->child(0)->child(0);
            const QVector3D s = shaft->localScale();
            // The shaft grows with the distance: 0.4 gives 0.07 and 2 gives 0.35. Its centre then
            // sits half that length behind the arrow's origin, plus a gap of 0.001.
            const float length = (b - a).length() / 0.4f * 0.07f;
            shaft->setLocalScale({s.x(), length, s.z()});
            shaft->setLocalPosition({0, 0, -0.5f * length - 0.001f});
        }
        arrows_.emplace_back(arrow);
    }
    SetOuterRing();
}

void PolarPlot::SetOuterRing() {
    if (!parts_.OuterRing)
        return;
    // Compares the unhalved length of the newest point with the disc's scale. The test is strict:
    // at scale 1, a point at angle 0 and magnitude 1 leaves the ring off and 1.25 lights it.
    const bool outside =
        !measurementPoints.empty() && parts_.GreenToleranceArea &&
        parts_.GreenToleranceArea->localScale().x() < measurementPoints.back().length();
    parts_.OuterRing->setActive(outside);
    Q_EMIT changed();
}

void PolarPlot::FlipScreen() {
    if (flipStarted)
        return;
    // Both perspectives must be set before the coroutine starts, since it derives its direction
    // from the pair. Any value other than Front counts as Back here.
    const bool front = currentCameraPerspective == CameraPerspective::Front;
    previousCameraPerspective = front ? CameraPerspective::Front : CameraPerspective::Back;
    currentCameraPerspective = front ? CameraPerspective::Back : CameraPerspective::Front;
    tween_.stop();
    tween_ = platform::FrameLoop::instance().start(CameraTween(this), this);
}

void PolarPlot::setShaftAlpha(float alpha) {
    for (platform::Material* m : {&parts_.ShaftTransMat, &parts_.ShaftTransMat2}) {
        m->color = Qt::white;
        m->alpha = alpha;
    }
    // Until a first flip reaches its switch no material is chosen, and the parts keep what they
    // wear.
    if (!shaftMaterial_)
        return;
    // The assignment copies the material, so each new alpha has to be handed to the parts again.
    for (const QPointer<platform::Node>& part : parts_.shaftParts)
        if (part)
            part->addMaterial() = *shaftMaterial_;
}

// Counts remaining down from 1.25 seconds to 0 and moves the camera between the two viewpoints.
// With the default linear TweenCurve, a falls from 1 to 0 and f rises from 0 to 1. The direction
// is read once at the start.
platform::Routine PolarPlot::CameraTween(PolarPlot* self) {
    using P = CameraPerspective;
    double remaining = kFlipSeconds;
    bool moved = false;
    self->flipStarted = true;
    Q_EMIT self->changed();
    const P current = self->currentCameraPerspective;
    const P previous = self->previousCameraPerspective;
    const bool towardsFront = current == P::Front && previous == P::Back;
    const bool towardsBack = current == P::Back && previous == P::Front;
    Parts& p = self->parts_;
    while (towardsFront || towardsBack) {
        // Stopping at exactly 0 lets the last step evaluate the curve at its end.
        remaining = std::max(0.0, remaining - platform::FrameLoop::kFixedDeltaTime);
        const float a = float(self->TweenCurve.evaluate(remaining / kFlipSeconds));
        // Happens once, about 0.75 seconds in: the background and disc change depth and the shaft
        // takes the material for the side being approached.
        if (!moved && remaining < 0.5) {
            const float z1 = towardsFront ? -0.0002f : -0.0003f;
            const float z2 = towardsFront ? -0.000218f : -0.00028f;
            if (p.TransBackground)
                p.TransBackground->setLocalPosition({0, 0, z1});
            if (p.GreenToleranceArea)
                p.GreenToleranceArea->setLocalPosition({0, 0, z2});
            self->shaftMaterial_ = towardsFront ? &p.ShaftTransMat : &p.ShaftTransMat2;
            moved = true;
        }
        const float f = clamp01(1 - a);
        // Towards the front the shaft goes from half to fully opaque, towards the back the
        // reverse; halfway, f = 0.5 gives 0.75 either way.
        self->setShaftAlpha(towardsFront ? 0.5f + 0.5f * f : 1 - 0.5f * f);
        platform::Node* from = towardsFront ? p.camPosBack : p.camPosFront;
        platform::Node* to = towardsFront ? p.camPosFront : p.camPosBack;
        if (p.cam && from && to) {
            const QVector3D start = from->position();
            // A sideways bulge on the straight path; the default curve is flat at 0 and adds none.
            const QVector3D offset(float(self->CameraCurve.evaluate(a)), 0, 0);
            p.cam->setPosition(start + f * (to->position() - start) + offset);
            if (p.camLookTarget)
                p.cam->lookAt(p.camLookTarget->position());
        }
        if (remaining <= 0)
            break;
        co_await platform::nextFixedStep();
    }
    self->flipStarted = false;
    Q_EMIT self->changed();
    co_await platform::nextFrame();
}
