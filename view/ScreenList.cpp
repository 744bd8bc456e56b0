/*
 * Serves panels as model rows and turns a controller's notify signal into dataChanged for just the
 * rows whose needed value flipped. Add caches the first value and connects the signal;
 * onNeededNotify reads again and updates the cache. data() answers from that cache, so a view sees
 * the value last told.
 */
#include "view/ScreenList.h"

#include <QUrl>

void ScreenList::Add(const ViewControllers::ScreenPanel& panel) {
    if (!panel.Draws())
        return;
    Entry entry{panel.screen, panel.component, panel.needed, false};
    // Read before the row is inserted, since a view may ask for it as soon as endInsertRows runs.
    entry.wasNeeded = isNeeded(entry);
    const int row = int(entries_.size());
    beginInsertRows({}, row, row);
    entries_.append(entry);
    endInsertRows();
    if (panel.needed.hasNotifySignal()) {
        static const QMetaMethod notified =
            staticMetaObject.method(staticMetaObject.indexOfSlot("onNeededNotify()"));
        // One connection per screen and signal, however many rows follow it.
        connect(panel.screen, panel.needed.notifySignal(), this, notified, Qt::UniqueConnection);
    }
}

void ScreenList::AddRows(const ViewControllers::ScreenTable& table) {
    for (const ViewControllers::ScreenRow& row : table.Rows())
        Add(row.panel);
}

bool ScreenList::isNeeded(const Entry& entry) const {
    // A destroyed controller leaves a null pointer and counts as not needed.
    return entry.screen && entry.needed.read(entry.screen).toBool();
}

void ScreenList::onNeededNotify() {
    // Rows of one controller may follow different properties, so all of its rows are checked.
    const QObject* screen = sender();
    for (int row = 0; row < entries_.size(); ++row) {
        Entry& entry = entries_[row];
        if (entry.screen != screen)
            continue;
        const bool needed = isNeeded(entry);
        if (needed == entry.wasNeeded)
            continue;
        // Stored before the signal, because views read it back through data().
        entry.wasNeeded = needed;
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at, {NeededRole});
    }
}

int ScreenList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant ScreenList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size())
        return {};
    const Entry& entry = entries_[index.row()];
    switch (role) {
        case ScreenRole:
            return QVariant::fromValue(entry.screen.data());
        case ComponentRole:
            return QUrl(entry.component);
        case NeededRole:
            return entry.wasNeeded;
        default:
            return {};
    }
}

QHash<int, QByteArray> ScreenList::roleNames() const {
    return {{ScreenRole, "screen"}, {ComponentRole, "component"}, {NeededRole, "needed"}};
}
