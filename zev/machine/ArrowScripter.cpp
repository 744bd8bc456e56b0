/*
 * Builds a dimension arrow out of line nodes. Build reads the colour, clears the old tagged
 * children and passes each part to updatePart, which takes its geometry from ShapeOf, a pure
 * function of the settings. Changing the settings alone draws nothing; Build has to be called
 * afterwards.
 */
#include "zev/machine/ArrowScripter.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "core/config/ResourceManager.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace GUIBehaviour {

namespace {

constexpr float kArrowHeadLength = 1.0f;
constexpr float kTickSpace = 0.4f;
constexpr float kLineWidth = 0.2f;
constexpr float kArrowHeadWidth = 0.7f;

// The arrow colour of the packaged material; the built-in colour when it cannot be read,
// so an arrow never goes missing over a material file.
QColor materialColor(bool white) {
    const QString name = white ? QStringLiteral("ArrowWhite") : QStringLiteral("ArrowYellow");
    const QColor fallback = white ? QColor(Qt::white) : QColor(0xFF, 0xD4, 0x00);
    ResourceManager resources;
    const std::shared_ptr<MaterialAsset> asset = resources.GetOrLoadMaterial(name);
    if (!asset) {
        platform::Log::warning(lcView(),
                               QStringLiteral("Material Materials/%1 not found").arg(name));
        return fallback;
    }
    // Unreadable JSON, a missing key and a value that is not a string all end in an invalid
    // QColor, and so in the fallback.
    const QColor color(QJsonDocument::fromJson(asset->data).object().value(u"color").toString());
    return color.isValid() ? color : fallback;
}

}  // namespace

ArrowScripter::ArrowScripter(platform::Node* node, const Settings& settings)
    : node_(node), settings_(settings) {
    Build();
}

QString ArrowScripter::NameOf(RenderType part) {
    switch (part) {
        case RenderType::HORIZONTAL_LINE:
            return QStringLiteral("HORIZONTAL_LINE");
        case RenderType::LEFT_ARROW:
            return QStringLiteral("LEFT_ARROW");
        case RenderType::RIGHT_ARROW:
            return QStringLiteral("RIGHT_ARROW");
        case RenderType::LEFT_VERT_LINE:
            return QStringLiteral("LEFT_VERT_LINE");
        case RenderType::RIGHT_VERT_LINE:
            return QStringLiteral("RIGHT_VERT_LINE");
    }
    return {};
}

ArrowScripter::Shape ArrowScripter::ShapeOf(const Settings& s, RenderType part) {
    // The line gives way to each drawn arrowhead and tick; a and t move its start
    // past the right-hand (low-x) ones.
    const float a = s.rightArrow ? kArrowHeadLength : 0.0f;
    const float t = s.rightVerticalLine ? kTickSpace : 0.0f;
    // With Length 10 and both heads and ticks drawn, the line is 10 - 1 - 1 - 0.4 - 0.4 = 7.2
    // long. It starts at 1.4 and ends at 8.6.
    const auto lineLength = [&](float length) {
        return length - (s.leftArrow ? kArrowHeadLength : 0.0f) -
               (s.rightArrow ? kArrowHeadLength : 0.0f) - (s.leftVerticalLine ? kTickSpace : 0.0f) -
               t;
    };
    Shape shape;
    switch (part) {
        case RenderType::HORIZONTAL_LINE: {
            // The right offset moves the low end and the left offset the high end. With Length 10,
            // a right offset of 2, a left offset of 1 and no heads or ticks, the line starts at 2,
            // is 9 long and ends at 11.
            const float offset = s.Offset + s.RightArrowOffset;
            const float length = s.Length - s.RightArrowOffset + s.LeftArrowOffset;
            const float x = offset + a + t;
            shape.points = {{x, 0}, {x + lineLength(length), 0}};
            shape.width = kLineWidth;
            break;
        }
        case RenderType::LEFT_ARROW: {
            const float offset = s.LeftArrowOffset + s.Offset;
            // This equals the end of the horizontal line, since the right offset cancels out
            // there, so head and line meet without a gap. In the 7.2 example the head spans 8.6 to
            // 9.6 and leaves the last 0.4 to the tick.
            const float x = lineLength(s.Length) + offset + a + t;
            shape.points = {{x, 0}, {x + kArrowHeadLength, 0}};
            shape.startWidth = 1;
            shape.endWidth = 0;
            shape.width = kArrowHeadWidth;
            break;
        }
        case RenderType::RIGHT_ARROW: {
            // The head ends where the line starts. Its width grows from 0 to 1, which puts the tip
            // at the low-x end.
            const float x = s.RightArrowOffset + s.Offset + t;
            shape.points = {{x, 0}, {x + kArrowHeadLength, 0}};
            shape.startWidth = 0;
            shape.endWidth = 1;
            shape.width = kArrowHeadWidth;
            break;
        }
        case RenderType::LEFT_VERT_LINE: {
            // The ticks ignore both arrow offsets and stay with Length and Offset: for Length 10
            // and Offset 0 they stand at 9.8 and 0.1.
            const float x = s.Length - kLineWidth + s.Offset;
            shape.points = {{x, s.leftVerticalOffset},
                            {x, s.leftVerticalOffset + s.leftVerticalHeight}};
            shape.width = kLineWidth;
            break;
        }
        case RenderType::RIGHT_VERT_LINE: {
            const float x = kLineWidth * 0.5f + s.Offset;
            shape.points = {{x, s.rightVerticalOffset},
                            {x, s.rightVerticalOffset + s.rightVerticalHeight}};
            shape.width = kLineWidth;
            break;
        }
    }
    return shape;
}

bool ArrowScripter::visible(RenderType part) const {
    switch (part) {
        case RenderType::HORIZONTAL_LINE:
            return settings_.horizontalLine;
        case RenderType::LEFT_ARROW:
            return settings_.leftArrow;
        case RenderType::RIGHT_ARROW:
            return settings_.rightArrow;
        case RenderType::LEFT_VERT_LINE:
            return settings_.leftVerticalLine;
        case RenderType::RIGHT_VERT_LINE:
            return settings_.rightVerticalLine;
    }
    return false;
}

void ArrowScripter::Build() {
    if (!node_)
        return;
    color_ = materialColor(settings_.white);
    // Parts of an earlier build (or copied along with the node) go first, so a rebuild
    // never doubles a part.
    const std::vector<platform::Node*> children = node_->childNodes();
    // The loop runs over its own copy of the list, so destroying a child cannot disturb the
    // iteration.
    for (platform::Node* child : children) {
        if (child->compareTag(kTag))
            child->destroy();
    }
    // This relies on the enumerators running from 0 without gaps and on kParts matching their
    // number; renders_ is indexed the same way. A new part needs kParts raised, and a case in
    // NameOf, ShapeOf and visible.
    for (int i = 0; i < kParts; ++i)
        updatePart(RenderType(i));
}

void ArrowScripter::updatePart(RenderType part) {
    QPointer<platform::Node>& slot = renders_[size_t(part)];
    if (!visible(part)) {
        if (slot)
            slot->destroy();
        slot = nullptr;
        return;
    }
    if (!slot) {
        slot = node_->addChild(NameOf(part));
        slot->setTag(kTag);
        slot->setLayer(kLayer);
    }
    const Shape shape = ShapeOf(settings_, part);
    platform::Line& line = slot->addLine();
    // The points are local to the node, so the arrow moves and turns with it.
    line.worldSpace = false;
    line.points.clear();
    for (const QPointF& p : shape.points)
        line.points.append(QVector3D(float(p.x()), float(p.y()), 0.0f));
    line.startWidth = shape.startWidth;
    line.endWidth = shape.endWidth;
    line.width = shape.width;
    line.color = color_;
}

}  // namespace GUIBehaviour
