#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QStringList>
#include <memory>
#include <vector>

#include "view/components/TamrikAbListRow.h"

// One row of the drawer's device list: the unit's full advertised name (customString)
// with its model code, serial and role texts and its battery icon.
class BTDeviceListItem : public TamrikAbListRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the device list")
    Q_PROPERTY(QString deviceNamePrefix MEMBER DeviceNamePrefix NOTIFY changed)
    Q_PROPERTY(QString deviceNameSerial MEMBER DeviceNameSerial NOTIFY changed)
    Q_PROPERTY(QString deviceType MEMBER DeviceType NOTIFY changed)
    Q_PROPERTY(bool deviceTypeVisible MEMBER DeviceTypeVisible NOTIFY changed)
    Q_PROPERTY(bool batteryVisible MEMBER BatteryVisible NOTIFY changed)
    Q_PROPERTY(QString batteryImage MEMBER BatteryImage NOTIFY changed)

public:
    static constexpr const char* TAG = "ScrollViewListItem";

    using TamrikAbListRow::TamrikAbListRow;

    // Model code and serial from the name's "-"-separated parts ("QX-VyM4-12345": VyM4
    // and "  12345", two spaces after a code of 4 or more characters). A name with
    // fewer parts shows what it has: its one part as the code, no serial.
    void SetName(const QString& name);

    QString DeviceNamePrefix;
    QString DeviceNameSerial;
    QString DeviceType;
    bool DeviceTypeVisible = true;
    bool BatteryVisible = false;
    QString BatteryImage;

    void Changed() { Q_EMIT changed(); }
};

// The rows of the device list in list order; a unit that is not shown has no row, so
// the rows follow each other without gaps. Rows change in place: a row stays the same
// object for as long as its unit is listed, so a view keeps its delegate (and what a
// user or a walk is about to tap) while other units come and go.
class DeviceList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings drawer")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { RowRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;
    ~DeviceList() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Makes the rows those of the names, in their order: a row whose name stays keeps
    // its object and moves where the name now stands, a row whose name went is removed,
    // and a new name gets a new row in its place. Returns the new rows.
    std::vector<BTDeviceListItem*> SetNames(const QStringList& names);
    const std::vector<std::unique_ptr<BTDeviceListItem>>& rows() const { return rows_; }
    // The row of that advertised name, or null.
    BTDeviceListItem* Find(const QString& name) const;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<std::unique_ptr<BTDeviceListItem>> rows_;
    int made_ = 0;
};
