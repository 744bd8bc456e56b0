/*
 * Steps through Sprites on the frame clock: Update waits until nextUpdate has passed, then
 * forceUpdate sets the next time and shows one picture.
 */
#include "view/components/TamrikABSpriteAnimation.h"

void TamrikABSpriteAnimation::SetEnabled(bool enabled) {
    // Without this, a repeated disable would show DisabledSprite again.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled) {
        frames_ = platform::FrameLoop::instance().onUpdate([this] { Update(); }, this);
        return;
    }
    frames_.disconnect();
    if (!DisabledSprite.isEmpty())
        Show(DisabledSprite);
}

void TamrikABSpriteAnimation::Update() {
    if (Sprites.isEmpty())
        return;
    if (platform::FrameLoop::instance().unscaledTime() <= nextUpdate)
        return;
    forceUpdate();
}

void TamrikABSpriteAnimation::forceUpdate() {
    // Sprites may be empty here; then there is no picture to show.
    nextUpdate = platform::FrameLoop::instance().unscaledTime() + PicTime;
    // Wraps after the last picture, and also recovers when Sprites has been replaced by a shorter
    // list.
    if (activeSprite >= Sprites.size())
        activeSprite = 0;
    if (Sprites.isEmpty())
        return;
    Show(Sprites[activeSprite]);
    ++activeSprite;
}

void TamrikABSpriteAnimation::Show(const QString& sprite) {
    sprite_ = sprite;
    Q_EMIT spriteChanged(sprite_);
}
