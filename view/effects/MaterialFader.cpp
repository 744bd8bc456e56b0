/*
 * Sets the transparency of a whole node tree by switching each material's blend state and writing
 * the alpha of its colour. The fixed looks stop a running pulse and then walk the tree once; a
 * pulse is a frame-loop routine that repeats the same walk with a percentage moving between two
 * bounds. Both go through currentAlpha, so a pulse starts from the last percentage set.
 */
#include "view/effects/MaterialFader.h"

#include <algorithm>

#include "platform/FrameLoop.h"

namespace {

// The standard blend factors by number.
constexpr float kZero = 0;
constexpr float kOne = 1;
constexpr float kSrcAlpha = 5;
constexpr float kOneMinusSrcAlpha = 10;

void each(platform::Node* node, const auto& f) {
    if (platform::Material* m = node->material())
        f(*m);
    for (platform::Node* child : node->childNodes())
        each(child, f);
}

}  // namespace

MaterialFader::MaterialFader(platform::Node* object, QObject* parent)
    : QObject(parent), object_(object) {}

MaterialFader::~MaterialFader() {
    // The routine holds a plain pointer to this object, so it has to end before the members go.
    pulse_.stop();
}

template <class F>
void MaterialFader::forEachMaterial(F f) {
    if (object_)
        each(object_.data(), f);
}

void MaterialFader::ChangeRenderMode(platform::Material& material, BlendMode mode) {
    struct Row {
        float src, dst, zWrite;
        const char* keyword;
        int queue;
    };
    // Indexed by BlendMode's numeric value, so the rows must keep the enum's order: Fade = 2 picks
    // the third row.
    static constexpr Row kRows[] = {
        {kOne, kZero, 1, nullptr, -1},
        {kOne, kZero, 1, "_ALPHATEST_ON", 2450},
        {kSrcAlpha, kOneMinusSrcAlpha, 0, "_ALPHABLEND_ON", 3000},
        {kOne, kOneMinusSrcAlpha, 0, "_ALPHAPREMULTIPLY_ON", 3000},
    };
    const Row& row = kRows[int(mode)];
    material.floats.insert(QStringLiteral("_SrcBlend"), row.src);
    material.floats.insert(QStringLiteral("_DstBlend"), row.dst);
    material.floats.insert(QStringLiteral("_ZWrite"), row.zWrite);
    // All three keywords go first, so a material that changes mode never keeps the previous mode's
    // keyword beside the new one.
    for (const char* keyword : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"})
        material.keywords.remove(QLatin1String(keyword));
    if (row.keyword)
        material.keywords.insert(QLatin1String(row.keyword));
    material.renderQueue = row.queue;
}

void MaterialFader::stopPulsing() {
    isPulsing = false;
    pulse_.stop();
}

void MaterialFader::SetSolid() {
    stopPulsing();
    forEachMaterial([](platform::Material& m) {
        ChangeRenderMode(m, BlendMode::Opaque);
        m.color.setAlphaF(1.0f);
    });
}

void MaterialFader::SetInvisible() {
    stopPulsing();
    SetAlphaPercent(0);
}

void MaterialFader::SetFaded(int alpha) {
    stopPulsing();
    SetAlphaPercent(alpha);
}

void MaterialFader::SetPulsing(int max, int min) {
    maxPulse = max;
    minPulse = min;
    if (isPulsing)
        return;
    // Set before the start, because the routine's loop runs only while the flag is true.
    isPulsing = true;
    pulse_ = platform::FrameLoop::instance().start(PulseRoutine(this), this);
}

void MaterialFader::SetAlphaPercent(int percent) {
    // Out-of-range input is clamped: 150 is stored as 100 and gives alpha 1.0, still in Fade mode.
    currentAlpha = std::clamp(percent, 0, 100);
    const float alpha = float(currentAlpha) / 100.0f;
    forEachMaterial([alpha](platform::Material& m) {
        ChangeRenderMode(m, BlendMode::Fade);
        m.color.setAlphaF(alpha);
    });
}

platform::Routine MaterialFader::PulseRoutine(MaterialFader* self) {
    while (self->isPulsing) {
        int step = self->pulseStep;
        // The direction turns before a bound would be passed. With step 5 and bounds 10 to 100,
        // 100 is followed by 95, and 10 by 15. A start below the minimum with a positive step just
        // climbs into the range.
        if ((step > 0 && self->currentAlpha + step > self->maxPulse) ||
            (step < 0 && self->currentAlpha + step < self->minPulse)) {
            step = -step;
            self->pulseStep = step;
        }
        self->SetAlphaPercent(self->currentAlpha + step);
        co_await platform::seconds(kPulseSeconds);
    }
}
