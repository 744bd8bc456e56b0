#pragma once

#include <QVector3D>
#include <vector>

namespace platform {

// A path through control points: a Catmull-Rom curve that passes through every
// point, each segment between two neighbours taking an equal share of the fraction
// 0..1 (not of the length). The end segments behave as if the path continued straight
// on beyond its ends, so two points give an even straight line.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<QVector3D> points) : points_(std::move(points)) {}

    void addPoint(const QVector3D& p) { points_.push_back(p); }
    const std::vector<QVector3D>& points() const { return points_; }
    int pointCount() const { return int(points_.size()); }

    // The fraction is clamped to 0..1 (NaN counts as 0). No points: the origin; one
    // point: that point.
    QVector3D positionAt(double fraction) const;

private:
    std::vector<QVector3D> points_;
};

}  // namespace platform
