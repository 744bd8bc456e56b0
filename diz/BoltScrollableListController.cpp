/*
 * Feeds the bolt rows to a QML list view and works out its height and scroll indicators. Each
 * change of the rows ends in UpdateContentSize, which judges the indicators again at the last
 * known scroll position and then announces the new sizes.
 */
#include "diz/BoltScrollableListController.h"

#include <algorithm>

namespace DIZ {

int BoltScrollableListController::rowCount(const QModelIndex& parent) const {
    // The list is flat: a row has no children, so a valid parent counts none.
    return parent.isValid() ? 0 : GetCount();
}

QVariant BoltScrollableListController::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= GetCount())
        return {};
    if (role == NumberRole)
        return QString::number(index.row() + 1);
    if (role == ValueRole)
        return values_.at(index.row());
    return {};
}

QHash<int, QByteArray> BoltScrollableListController::roleNames() const {
    return {{NumberRole, "number"}, {ValueRole, "value"}};
}

void BoltScrollableListController::AddItemFromData(const QString& text) {
    const int row = GetCount();
    // The view must hear of the new row before the text is appended; its index is the old count.
    beginInsertRows({}, row, row);
    values_.append(text);
    endInsertRows();
    UpdateContentSize();
}

void BoltScrollableListController::FillListFromData(const QStringList& items,
                                                    bool cleanBeforeFill) {
    if (cleanBeforeFill)
        Clean();
    for (const QString& item : items)
        AddItemFromData(item);
}

void BoltScrollableListController::Clean() {
    beginResetModel();
    values_.clear();
    contentY_ = 0;
    endResetModel();
    UpdateContentSize();
}

int BoltScrollableListController::viewportHeight() const {
    // No rows still give one row's height, 56; 3 rows give 168, and 12 rows stop at 448.
    return kRowHeight * std::clamp(GetCount(), _MinItemsSize, _MaxItemsSize);
}

void BoltScrollableListController::UpdateContentSize() {
    UpdateScrollButtons(contentY_);
    // Needed even if the indicators did not change, since the counter and the heights depend on
    // the rows.
    Q_EMIT changed();
}

void BoltScrollableListController::UpdateScrollButtons(double contentY) {
    contentY_ = contentY;
    const bool up = contentY > 2;
    // The margin of 2 keeps tiny offsets from showing an indicator. Ten rows are 560 high in a
    // viewport of 448: at 0, 560 exceeds 450 and down shows; at 112, 448 does not.
    const bool down = contentHeight() - contentY > viewportHeight() + 2;
    if (up == up_ && down == down_)
        return;
    up_ = up;
    down_ = down;
    Q_EMIT changed();
}

void BoltScrollableListController::SetShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    Q_EMIT changed();
}

}  // namespace DIZ
