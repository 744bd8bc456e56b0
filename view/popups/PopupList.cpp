/*
 * Offers the popups and their card names to QML as a flat list, held in two parallel lists that
 * share the row as index.
 */
#include "view/popups/PopupList.h"

#include "view/popups/Popup.h"

void PopupList::Add(Popup* popup, const QString& card) {
    const int row = int(popups_.size());
    // Both lists must grow between begin and end, or a view could ask for a row that is only half
    // there.
    beginInsertRows({}, row, row);
    popups_.append(popup);
    cards_.append(card);
    endInsertRows();
}

int PopupList::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(popups_.size());
}

QVariant PopupList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= popups_.size())
        return {};
    if (role == PopupRole)
        return QVariant::fromValue(popups_[index.row()]);
    if (role == CardRole)
        return cards_[index.row()];
    return {};
}

QHash<int, QByteArray> PopupList::roleNames() const {
    return {{PopupRole, "popup"}, {CardRole, "card"}};
}
