/*
 * Drives a camera's custom projection, through a tween or at once. Both methods first cancel and
 * drop the previous tween, so an older blend cannot overwrite a newer request.
 */
#include "view/MatrixBlender.h"

void MatrixBlender::BlendToMatrix(const QMatrix4x4& matrix, double duration) {
    if (tween_)
        tween_->cancel();
    tween_.reset();
    if (!camera_ || !camera_->camera())
        return;
    // Written as a negation so that a NaN duration also applies the matrix at once.
    if (!(duration > 0.0)) {
        camera_->camera()->customProjection = matrix;
        return;
    }
    // The start matrix is captured once; at f = 0.25 the camera gets 0.75 of it plus 0.25 of the
    // target.
    const QMatrix4x4 from = camera_->camera()->projectionMatrix();
    QPointer<platform::Node> camera = camera_;
    tween_ = platform::Tween::value(
        0.0, 1.0, duration, {},
        [camera, from, matrix](double f) {
            if (camera && camera->camera())
                camera->camera()->customProjection = from * float(1.0 - f) + matrix * float(f);
        },
        camera_);
}

void MatrixBlender::SetProjection(const std::optional<QMatrix4x4>& projection) {
    if (tween_)
        tween_->cancel();
    tween_.reset();
    if (camera_ && camera_->camera())
        camera_->camera()->customProjection = projection;
}
