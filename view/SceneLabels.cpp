/*
 * Keeps one row per label and serves the rows to QML as a list model. Controllers write text,
 * mark, scale and wish to show through Label handles, which address their row by index; rows are
 * only ever appended, so an index stays valid. Positions come from place, which projects the
 * anchor through the mirror's camera, run for all rows by Update and for one by SetWanted. Each
 * path signals just the roles it may have changed.
 */
#include "view/SceneLabels.h"

#include <QMatrix4x4>
#include <QVector4D>

#include "view/SceneMirror.h"

SceneLabels::SceneLabels(const SceneMirror* mirror, QObject* parent)
    : QAbstractListModel(parent), mirror_(mirror) {
    // Polling: the labels follow what moved this frame, they never ask for frames of their own.
    frame_ = platform::FrameLoop::instance().onLateUpdate([this] { Update(); }, this,
                                                          platform::FrameLoop::Pace::Polling);
    // A resize moves the projected points even when nothing in the scene has moved.
    if (mirror_)
        connect(mirror_, &SceneMirror::viewSizeChanged, this, &SceneLabels::Update);
}

SceneLabels::~SceneLabels() = default;

SceneLabels::Label SceneLabels::Add(const QString& name, const QString& caption,
                                    platform::Node* anchor) {
    const int row = int(rows_.size());
    // The model must announce the insertion before rows_ grows and close it afterwards, or
    // attached views lose step with the rows.
    beginInsertRows({}, row, row);
    Row r;
    r.name = name;
    r.caption = caption;
    r.anchor = anchor;
    rows_.push_back(std::move(r));
    endInsertRows();
    return Label(this, row);
}

std::optional<QPointF> SceneLabels::ToScreen(const platform::Node& camera, QSizeF view,
                                             const QVector3D& world) {
    const platform::Camera* cam = camera.camera();
    if (!cam || view.width() <= 0 || view.height() <= 0)
        return std::nullopt;
    // As the 3D view draws it: the camera node's pose without its scale, and its
    // projection with the view's own aspect.
    platform::Camera lens = *cam;
    // Set on the copy, so the projection follows the view's shape without writing to the camera
    // node.
    lens.aspect = float(view.width() / view.height());
    QMatrix4x4 pose;
    pose.translate(camera.position());
    pose.rotate(camera.rotation());
    const QVector4D clip = lens.projectionMatrix() * pose.inverted() * QVector4D(world, 1.0f);
    // Under a perspective projection w is the distance ahead of the camera. Dividing by a negative
    // w would mirror a point behind it into the view, and one near zero would blow up.
    if (clip.w() <= 1e-6f)
        return std::nullopt;
    const float x = clip.x() / clip.w();
    const float y = clip.y() / clip.w();
    // Maps -1..1 to pixels and turns y over, as it grows downwards on the view. In a view of 800
    // by 600, x = 0.5 and y = 0.5 give (600, 150).
    return QPointF((x + 1.0) * 0.5 * view.width(), (1.0 - y) * 0.5 * view.height());
}

// A row that is not wanted, has lost its anchor or has no camera counts as unseen. The borders
// belong to the view: x = 800 in a view 800 wide is still seen.
bool SceneLabels::place(Row& row) const {
    bool seen = false;
    QPointF at = row.at;
    const platform::Node* camera = mirror_ ? mirror_->cameraNode() : nullptr;
    if (row.wanted && row.anchor && camera) {
        const QSizeF view = mirror_->viewSize();
        if (const auto point = ToScreen(*camera, view, row.anchor->position())) {
            at = *point;
            seen = at.x() >= 0 && at.y() >= 0 && at.x() <= view.width() && at.y() <= view.height();
        }
    }
    // Movement counts only while the label is seen, so one that stays out of view sends no
    // signals. Its last seen position is kept.
    const bool moved = seen && at != row.at;
    const bool changed = seen != row.seen || moved;
    row.seen = seen;
    if (seen)
        row.at = at;
    return changed;
}

void SceneLabels::Update() {
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (place(rows_[size_t(i)]))
            changed(i, {AtRole, ShownRole});
    }
}

void SceneLabels::changed(int row, const QList<int>& roles) {
    const QModelIndex i = index(row);
    Q_EMIT dataChanged(i, i, roles);
}

int SceneLabels::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SceneLabels::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row& r = rows_[size_t(index.row())];
    switch (role) {
        case NameRole:
            return r.name;
        case CaptionRole:
            return r.caption;
        case ValueRole:
            return r.text;
        case AtRole:
            return r.at;
        case ShownRole:
            // Both parts are needed, so SetWanted has to signal this role too.
            return r.wanted && r.seen;
        case MarkedRole:
            return r.marked;
        case TextScaleRole:
            return r.scale;
        default:
            return {};
    }
}

QHash<int, QByteArray> SceneLabels::roleNames() const {
    return {
        {NameRole, "name"},   {CaptionRole, "caption"}, {ValueRole, "value"},        {AtRole, "at"},
        {ShownRole, "shown"}, {MarkedRole, "marked"},   {TextScaleRole, "textScale"}};
}

// --- Label ------------------------------------------------------------------------------

void SceneLabels::Label::SetText(const QString& text) {
    // owner_ is tested first: it is null for a default label, whose row_ is -1, and once the model
    // is destroyed. An equal text sends no signal.
    if (!owner_ || owner_->rows_[size_t(row_)].text == text)
        return;
    owner_->rows_[size_t(row_)].text = text;
    owner_->changed(row_, {ValueRole});
}

void SceneLabels::Label::SetWanted(bool wanted) {
    if (!owner_ || owner_->rows_[size_t(row_)].wanted == wanted)
        return;
    Row& r = owner_->rows_[size_t(row_)];
    r.wanted = wanted;
    // Placed at once: a label that comes up stands where it belongs from its first frame.
    owner_->place(r);
    // Signalled whatever place returns, since the wish itself is part of what ShownRole gives.
    owner_->changed(row_, {AtRole, ShownRole});
}

void SceneLabels::Label::SetMarked(bool marked) {
    if (!owner_ || owner_->rows_[size_t(row_)].marked == marked)
        return;
    owner_->rows_[size_t(row_)].marked = marked;
    owner_->changed(row_, {MarkedRole});
}

void SceneLabels::Label::SetScale(double scale) {
    if (!owner_ || owner_->rows_[size_t(row_)].scale == scale)
        return;
    owner_->rows_[size_t(row_)].scale = scale;
    owner_->changed(row_, {TextScaleRole});
}

std::optional<QPointF> SceneLabels::Label::At() const {
    // While hidden, the row still holds an old position, which must not be handed out.
    if (!Shown())
        return std::nullopt;
    return owner_->rows_[size_t(row_)].at;
}

bool SceneLabels::Label::Shown() const {
    if (!owner_)
        return false;
    const Row& r = owner_->rows_[size_t(row_)];
    return r.wanted && r.seen;
}

QString SceneLabels::Label::Text() const {
    return owner_ ? owner_->rows_[size_t(row_)].text : QString();
}

bool SceneLabels::Label::Marked() const {
    return owner_ && owner_->rows_[size_t(row_)].marked;
}
