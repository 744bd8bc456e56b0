#include "core/config/MethodDescriptions.h"

#include <QHash>
#include <array>

#include "platform/StaticValue.h"

namespace {

constexpr std::array<const char*, 8> kNames{"XPress",     "TriPoint",   "ClockWithInclinometers",
                                            "ClockBasic", "Multipoint", "MultipointXPress",
                                            "Sweep",      "SweepXPress"};

struct State {
    MethodDescriptions::Loader loader;
    QHash<QString, MethodPtr> loaded;
};

State& state() {
    static platform::StaticValue<State> s;
    return s.value;
}

// A missing description is not kept, so a later load tries again.
MethodPtr loadPackaged(const QString& assetPath) {
    auto& loaded = state().loaded;
    if (auto it = loaded.constFind(assetPath); it != loaded.constEnd())
        return *it;
    MethodPtr method = MeasurementMethod::Load(assetPath);
    if (method)
        loaded.insert(assetPath, method);
    return method;
}

}  // namespace

namespace MethodDescriptions {

QString NameOf(int methodNumber) {
    if (methodNumber < 0 || methodNumber >= static_cast<int>(kNames.size()))
        return {};
    return QString::fromLatin1(kNames[methodNumber]);
}

MethodPtr Load(const QString& assetPath) {
    return state().loader ? state().loader(assetPath) : loadPackaged(assetPath);
}

void SetLoader(Loader loader) {
    state().loader = std::move(loader);
}

}  // namespace MethodDescriptions
