#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QVector>
#include <array>

namespace platform {
class Node;
}

namespace GUIBehaviour {

// A dimension arrow in the 3D view: a horizontal line along the node's local x with
// an arrowhead and a short vertical tick at either end. Each drawn part is a line
// child of the node, tagged "UIArrowRenderer" on layer 8, so the arrow can be rebuilt
// without leaving stale parts behind.
class ArrowScripter {
public:
    enum class RenderType {
        HORIZONTAL_LINE,
        LEFT_ARROW,
        RIGHT_ARROW,
        LEFT_VERT_LINE,
        RIGHT_VERT_LINE
    };
    static constexpr int kParts = 5;
    static constexpr int kLayer = 8;
    static inline const QString kTag = QStringLiteral("UIArrowRenderer");

    // The settings, as the scene data makes them.
    struct Settings {
        float Length = 10;
        float Offset = 0;
        bool horizontalLine = true;
        bool leftArrow = false;  // at the high-x end
        float LeftArrowOffset = 0;
        bool rightArrow = false;  // at the low-x end
        float RightArrowOffset = 0;
        bool leftVerticalLine = false;
        float leftVerticalHeight = 2;
        float leftVerticalOffset = 0;
        bool rightVerticalLine = false;
        float rightVerticalHeight = 2;
        float rightVerticalOffset = 0;
        bool white = false;
    };

    // One part's geometry: its points in the arrow's local space, the width at its
    // first and last point (the width curve's two keys) and the width multiplier.
    struct Shape {
        QVector<QPointF> points;
        float startWidth = 1;
        float endWidth = 1;
        float width = 0.2f;
    };

    // Builds the arrow under node at once. node must outlive this.
    ArrowScripter(platform::Node* node, const Settings& settings);

    Settings& settings() { return settings_; }
    platform::Node* node() const { return node_; }

    // Removes every tagged part child, then makes each part whose flag is set.
    void Build();

    // The geometry of one part for these settings, whether or not it is drawn.
    static Shape ShapeOf(const Settings& settings, RenderType part);
    static QString NameOf(RenderType part);

private:
    bool visible(RenderType part) const;
    void updatePart(RenderType part);

    QPointer<platform::Node> node_;
    Settings settings_;
    QColor color_;
    std::array<QPointer<platform::Node>, kParts> renders_{};
};

}  // namespace GUIBehaviour
