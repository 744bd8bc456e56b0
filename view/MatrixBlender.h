#pragma once

#include <QMatrix4x4>
#include <QPointer>
#include <optional>

#include "platform/Node.h"
#include "platform/Tween.h"

// Moves a camera's projection to another matrix, element by element over a time, or at
// once. An empty matrix stands for the camera's own perspective.
class MatrixBlender {
public:
    explicit MatrixBlender(platform::Node* camera) : camera_(camera) {}

    // At once for a duration of 0 (or less).
    void BlendToMatrix(const QMatrix4x4& matrix, double duration);
    // Back to the given projection at once; none means the camera's own perspective.
    void SetProjection(const std::optional<QMatrix4x4>& projection);
    bool IsBlending() const { return tween_ && tween_->isRunning(); }

private:
    QPointer<platform::Node> camera_;
    platform::Tween::Ptr tween_;
};
