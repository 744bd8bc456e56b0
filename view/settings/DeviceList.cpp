/*
 * Keeps the rows in step with a list of names by removing, moving and inserting single rows, each
 * step announced to attached views between Qt's begin and end calls. The list owns its rows; views
 * and callers get raw pointers that end with the row's removal.
 */
#include "view/settings/DeviceList.h"

#include <algorithm>

void BTDeviceListItem::SetName(const QString& name) {
    customString = name;
    // A split yields at least one part, so parts[0] exists even for an empty name. "QX-M8-12345"
    // gives M8 and "12345" without spaces, as the code is shorter than 4.
    const QStringList parts = name.split(u'-');
    DeviceNamePrefix = parts.size() > 1 ? parts[1] : parts[0];
    const QString serial = parts.size() > 2 ? parts[2] : QString();
    DeviceNameSerial =
        DeviceNamePrefix.size() >= 4 && !serial.isEmpty() ? QStringLiteral("  ") + serial : serial;
    Changed();
}

DeviceList::~DeviceList() = default;

int DeviceList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant DeviceList::data(const QModelIndex& index, int role) const {
    if (role != RowRole || index.row() < 0 || index.row() >= rowCount())
        return {};
    return QVariant::fromValue(static_cast<QObject*>(rows_[size_t(index.row())].get()));
}

QHash<int, QByteArray> DeviceList::roleNames() const {
    return {{RowRole, "row"}};
}

std::vector<BTDeviceListItem*> DeviceList::SetNames(const QStringList& names) {
    const int before = rowCount();
    // Runs backwards so that erasing row i leaves the indices still to visit unchanged.
    for (int i = rowCount() - 1; i >= 0; --i) {
        if (names.contains(rows_[size_t(i)]->customString))
            continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    std::vector<BTDeviceListItem*> made;
    for (int i = 0; i < names.size(); ++i) {
        if (i < rowCount() && rows_[size_t(i)]->customString == names[i])
            continue;
        int from = -1;
        // Rows before i already match their names, so only later ones are searched. Rows A, B, C
        // with names C, A, B: C is found at 2 and rotated to 0, and the next two passes match.
        for (int j = i + 1; j < rowCount() && from < 0; ++j)
            from = rows_[size_t(j)]->customString == names[i] ? j : -1;
        if (from > i) {
            beginMoveRows({}, from, from, {}, i);
            std::rotate(rows_.begin() + i, rows_.begin() + from, rows_.begin() + from + 1);
            endMoveRows();
            continue;
        }
        beginInsertRows({}, i, i);
        auto row = std::make_unique<BTDeviceListItem>(made_++);
        // The name is set before the row goes in, so a view never reads a nameless row.
        row->SetName(names[i]);
        made.push_back(row.get());
        rows_.insert(rows_.begin() + i, std::move(row));
        endInsertRows();
    }
    // Rows past the names are the second rows of a name given twice before.
    if (rowCount() > names.size()) {
        beginRemoveRows({}, int(names.size()), rowCount() - 1);
        rows_.resize(size_t(names.size()));
        endRemoveRows();
    }
    // Swapping one name for another leaves the count as it was and sends no signal.
    if (rowCount() != before)
        Q_EMIT countChanged();
    return made;
}

BTDeviceListItem* DeviceList::Find(const QString& name) const {
    for (const auto& row : rows_) {
        if (row->customString == name)
            return row.get();
    }
    return nullptr;
}
