/*
 * Keeps a workflow's screens and their scenes in two parallel vectors and finds scenes by linear
 * scans in which the first matching row wins. Rows are added first and Build then makes the
 * scenes; a lookup made between the two finds its row but gives a null scene.
 */
#include "view/ScreenTable.h"

#include "platform/Log.h"

namespace ViewControllers {

ScreenPanel ScreenPanel::Of(QObject* screen, QString component, const char* needed) {
    if (!screen)
        return {};
    const QMetaObject* type = screen->metaObject();
    // An unknown name gives index -1, for which Qt returns an invalid property. That one is not
    // readable, so the check below covers it too.
    const QMetaProperty property = type->property(type->indexOfProperty(needed));
    if (!property.isReadable() || property.metaType() != QMetaType::fromType<bool>()) {
        qCWarning(lcView) << "ScreenPanel:" << type->className() << "has no bool property"
                          << needed;
        return {};
    }
    return {screen, std::move(component), property};
}

void ScreenTable::Add(ScreenRow row) {
    rows_.push_back(std::move(row));
    // The null placeholder keeps both vectors the same length, so an index means the same screen
    // in each.
    scenes_.emplace_back();
}

void ScreenTable::Build() {
    for (size_t i = 0; i < rows_.size(); ++i)
        scenes_[i] = rows_[i].makeScene ? rows_[i].makeScene() : nullptr;
}

ScenePtr ScreenTable::SceneNamed(QStringView name) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].name == name)
            return scenes_[i];
    }
    return nullptr;
}

const ScreenRow* ScreenTable::rowOf(IGUIScenes::Scene kind, ScenePtr* scene) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        // A row with an empty kind equals no requested kind, so this search passes over it.
        if (rows_[i].kind == kind) {
            if (scene)
                *scene = scenes_[i];
            return &rows_[i];
        }
    }
    return nullptr;
}

ScenePtr ScreenTable::SceneOf(IGUIScenes::Scene kind) const {
    ScenePtr scene;
    rowOf(kind, &scene);
    return scene;
}

bool ScreenTable::IsSceneOf(const IScene& scene, IGUIScenes::Scene kind) const {
    const ScreenRow* row = rowOf(kind);
    return row && row->isOf && row->isOf(scene);
}

}  // namespace ViewControllers
