#pragma once

#include <optional>

#include "platform/Node.h"
#include "view/SceneLabels.h"
#include "view/SceneMirror.h"

namespace testsupport {

// A 3D view whose camera sees every point near the origin from far in front, with the
// labels it projects; a label's row is read by its name.
struct LabelsView {
    struct Row {
        bool shown = false;
        bool marked = false;
        QString value;
        double scale = 1.0;
    };

    LabelsView() {
        camera.addCamera().farPlane = 1000;
        camera.setPosition({0, 0, 200});
        mirror.setCameraNode(&camera);
        mirror.setViewSize(QSizeF(1920, 1080));
    }

    std::optional<Row> row(const QString& name) const {
        for (int i = 0; i < labels.rowCount(); ++i) {
            const QModelIndex at = labels.index(i);
            if (labels.data(at, SceneLabels::NameRole).toString() != name)
                continue;
            return Row{labels.data(at, SceneLabels::ShownRole).toBool(),
                       labels.data(at, SceneLabels::MarkedRole).toBool(),
                       labels.data(at, SceneLabels::ValueRole).toString(),
                       labels.data(at, SceneLabels::TextScaleRole).toDouble()};
        }
        return std::nullopt;
    }

    platform::Node camera{QStringLiteral("MainCamera")};
    SceneMirror mirror;
    SceneLabels labels{&mirror};
};

}  // namespace testsupport
