/*
 * Draws a mirrored scene into an OpenGL texture through a render control and reads the pixels back
 * as an image. Draw leads each picture through Prepare, makeScene and target, then renders one
 * frame and calls readBack. The context, window, scene and texture are kept between pictures; the
 * scene is rebuilt for another mirror and the texture for another size. GL work needs the stage's
 * context current, so Draw makes it current before target and releases it after the read.
 */
#include "view/OffscreenStage.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "platform/Log.h"
#include "view/QmlFile.h"

OffscreenStage::OffscreenStage(QQmlEngine* engine) : engine_(engine) {}

OffscreenStage::~OffscreenStage() {
    // Teardown frees GL objects, which needs their own context current. The scene goes before the
    // window whose content item is its visual parent, and the context and surface outlive them all
    // as members.
    const bool current = context_ && surface_ && context_->makeCurrent(surface_.get());
    scene_.reset();
    window_.reset();
    control_.reset();
    if (current) {
        releaseTarget();
        context_->doneCurrent();
    }
}

bool OffscreenStage::Prepare() {
    // A non-null control_ means that setup succeeded, because fail() clears it. A failed setup is
    // remembered and not tried again.
    if (control_)
        return true;
    if (failed_)
        return false;
    const auto fail = [this](const QString& why) {
        failed_ = true;
        window_.reset();
        control_.reset();
        platform::Log::warning(lcView(), QStringLiteral("camera pictures: ") + why);
        return false;
    };
    // The texture and framebuffer come from direct OpenGL calls, so another graphics backend
    // cannot be used.
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return fail(QStringLiteral("the scene graph draws without OpenGL"));
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(QSurfaceFormat::defaultFormat());
    if (!context_->create())
        return fail(QStringLiteral("no OpenGL context"));
    surface_ = std::make_unique<QOffscreenSurface>();
    surface_->setFormat(context_->format());
    surface_->create();
    if (!context_->makeCurrent(surface_.get()))
        return fail(QStringLiteral("the OpenGL context cannot be used"));
    control_ = std::make_unique<QQuickRenderControl>();
    window_ = std::make_unique<QQuickWindow>(control_.get());
    // The window must be given the device before initialize(), which would otherwise set up one of
    // its own; initialize() also needs the context current.
    window_->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(context_.get()));
    const bool ready = control_->initialize();
    context_->doneCurrent();
    return ready || fail(QStringLiteral("Qt Quick cannot draw offscreen"));
}

bool OffscreenStage::makeScene(SceneMirror& mirror) {
    // Mirrors are compared by address: changes inside the same mirror need no new scene.
    if (scene_ && sceneMirror_ == &mirror)
        return true;
    scene_.reset();
    QQmlEngine* engine = engine_.data();
    // The pointer is null when no engine was given or when the given one has been destroyed.
    if (!engine) {
        ownEngine_ = std::make_unique<QQmlEngine>();
        ownEngine_->addImportPath(QStringLiteral("qrc:/"));
        engine = ownEngine_.get();
    }
    QQmlComponent component(engine, QUrl(QmlFile(QStringLiteral("ShaftAlign.View"),
                                                 QStringLiteral("CameraPictureStage.qml"))));
    // The mirror is set before the component completes, so its bindings never run without one.
    QObject* made = component.createWithInitialProperties(
        {{QStringLiteral("mirror"), QVariant::fromValue(&mirror)}});
    auto* item = qobject_cast<QQuickItem*>(made);
    // Covers both a failed creation, where made is null and the delete does nothing, and a root
    // object that is not an item.
    if (!item) {
        delete made;
        failed_ = true;
        platform::Log::warning(lcView(),
                               QStringLiteral("camera pictures: ") + component.errorString());
        return false;
    }
    scene_.reset(item);
    // This sets only the visual parent; scene_ remains the owner.
    item->setParentItem(window_->contentItem());
    sceneMirror_ = &mirror;
    return true;
}

// Expects the context to be current and Prepare() to have made the window.
bool OffscreenStage::target(QSize size) {
    if (texture_ && size == size_)
        return true;
    QOpenGLFunctions* gl = context_->functions();
    // The old names are held until the window has its new target, since it may still refer to the
    // old texture.
    const unsigned oldTexture = texture_;
    const unsigned oldFramebuffer = framebuffer_;
    gl->glGenTextures(1, &texture_);
    gl->glBindTexture(GL_TEXTURE_2D, texture_);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    // This framebuffer serves readBack() only; Qt Quick gets the texture itself as its target.
    gl->glGenFramebuffers(1, &framebuffer_);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, context_->defaultFramebufferObject());
    size_ = size;
    window_->setGeometry(QRect(QPoint(), size));
    window_->contentItem()->setSize(QSizeF(size));
    window_->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(texture_, size));
    // The window let go of the old texture with the new target.
    if (oldFramebuffer)
        gl->glDeleteFramebuffers(1, &oldFramebuffer);
    if (oldTexture)
        gl->glDeleteTextures(1, &oldTexture);
    return true;
}

// Expects the context to be current, and deletes the framebuffer before the texture attached to
// it.
void OffscreenStage::releaseTarget() {
    QOpenGLFunctions* gl = context_->functions();
    if (framebuffer_)
        gl->glDeleteFramebuffers(1, &framebuffer_);
    if (texture_)
        gl->glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
}

QImage OffscreenStage::readBack() {
    QOpenGLFunctions* gl = context_->functions();
    QImage picture(size_, QImage::Format_RGBA8888_Premultiplied);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Rows of four-byte pixels always end on a four-byte boundary, as the image's own rows do: a
    // width of 3 takes 12 bytes in both, with no padding.
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, size_.width(), size_.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.bits());
    gl->glBindFramebuffer(GL_FRAMEBUFFER, context_->defaultFramebufferObject());
    // OpenGL's rows run from the bottom up.
    return picture.mirrored().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage OffscreenStage::Draw(SceneMirror& mirror, QSize size) {
    // Prepare() must come before makeScene(), which puts the scene into the window. An empty size
    // stops here, before any texture of zero width or height is asked for.
    if (size.isEmpty() || !Prepare() || !makeScene(mirror))
        return {};
    if (!context_->makeCurrent(surface_.get()))
        return {};
    QImage picture;
    if (target(size)) {
        scene_->setSize(QSizeF(size));
        // Polishing settles the layout before sync() copies the items' state for rendering. The
        // pixels are read only after endFrame() has submitted the frame.
        control_->polishItems();
        control_->beginFrame();
        control_->sync();
        control_->render();
        control_->endFrame();
        picture = readBack();
    }
    context_->doneCurrent();
    return picture;
}
