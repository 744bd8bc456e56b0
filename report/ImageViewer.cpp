/*
 * Opens the viewer panel at once and sets the picture after a short delay, in a coroutine on the
 * frame loop. The settings button stays hidden under this object's name from opening until closing
 * or destruction.
 */
#include "report/ImageViewer.h"

#include <QFileInfo>

#include "platform/FrameLoop.h"
#include "view/settings/SettingsButtonRequests.h"

ImageViewer::ImageViewer(SettingsButtonRequests* settings, QObject* parent)
    : QObject(parent), settings_(settings) {}

ImageViewer::~ImageViewer() {
    if (settings_)
        settings_->HideSettingsButton(this, false);
}

void ImageViewer::openViewer(const QString& fileName) {
    if (settings_)
        settings_->HideSettingsButton(this, true);
    path_ = fileName;
    name_ = QFileInfo(fileName).fileName();
    panel_ = true;
    shown_ = false;
    picture_.clear();
    Q_EMIT changed();
    // A load still waiting from an earlier opening would otherwise show the new path too soon.
    if (load_.isRunning())
        load_.stop();
    // Passing this as the owner ties the coroutine, which holds a raw pointer, to the viewer's
    // lifetime.
    load_ = platform::FrameLoop::instance().start(Load(this), this);
}

platform::Routine ImageViewer::Load(ImageViewer* self) {
    co_await platform::seconds(kLoadDelay);
    self->picture_ = QUrl::fromLocalFile(self->path_);
    self->shown_ = true;
    Q_EMIT self->changed();
}

void ImageViewer::CloseViewer() {
    if (load_.isRunning())
        load_.stop();
    shown_ = false;
    panel_ = false;
    picture_.clear();
    Q_EMIT changed();
    if (settings_)
        settings_->HideSettingsButton(this, false);
}
