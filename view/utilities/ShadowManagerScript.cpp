/*
 * Maps a shadow tier to a quality level on the mirror, which holds the only copy of that level;
 * change notices come from the mirror, so changes made elsewhere are reported too.
 */
#include "view/utilities/ShadowManagerScript.h"

#include <iterator>

#include "view/SceneMirror.h"

ShadowManagerScript::ShadowManagerScript(SceneMirror* mirror, bool controlShown, QObject* parent)
    : QObject(parent), mirror_(mirror), controlShown_(controlShown) {
    connect(mirror_, &SceneMirror::qualityChanged, this, &ShadowManagerScript::qualityLevelChanged);
}

void ShadowManagerScript::SetShadow(int tier) {
    static constexpr int levels[] = {10, 9, 7};
    // The range is checked before indexing; tier 2 gives level 7, tier 3 does nothing.
    if (tier < 0 || tier >= int(std::size(levels)) || !mirror_)
        return;
    mirror_->setQualityLevel(levels[tier]);
}

int ShadowManagerScript::qualityLevel() const {
    return mirror_ ? mirror_->qualityLevel() : SceneMirror::defaultQualityLevel;
}
