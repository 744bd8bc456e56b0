#include "view/settings/DeviceList.h"

void BTDeviceListItem::SetName(const QString& name) {
    customString = name;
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

void DeviceList::Clear() {
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
    Q_EMIT countChanged();
}

BTDeviceListItem* DeviceList::Add() {
    const int at = rowCount();
    beginInsertRows({}, at, at);
    rows_.push_back(std::make_unique<BTDeviceListItem>(at));
    endInsertRows();
    Q_EMIT countChanged();
    return rows_.back().get();
}

BTDeviceListItem* DeviceList::Find(const QString& name) const {
    for (const auto& row : rows_) {
        if (row->customString == name)
            return row.get();
    }
    return nullptr;
}
