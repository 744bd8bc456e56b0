#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

#include "view/ScreenTable.h"

// The screens the screens layer draws over the 3D view, one row each: the screen's
// controller, its QML file and whether it is needed now (its controller's property, followed
// through the property's notify signal). The layer makes a screen the first time it is
// needed and keeps it. The overlay holds it (ViewOverlay.screens); the workflow's
// composition fills it from its screen table and adds the panels that have no row there.
class ScreenList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the overlay")

public:
    enum Role { ScreenRole = Qt::UserRole + 1, ComponentRole, NeededRole };

    using QAbstractListModel::QAbstractListModel;

    // A panel that draws nothing adds no row.
    void Add(const ViewControllers::ScreenPanel& panel);
    // The panels of the table's rows, in row order.
    void AddRows(const ViewControllers::ScreenTable& table);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry {
        QPointer<QObject> screen;
        QString component;
        QMetaProperty needed;
        // The value last told, so only a change is told again.
        bool wasNeeded = false;
    };
    bool isNeeded(const Entry& entry) const;
    // A screen's notify signal: its rows tell their needed state where it changed.
    Q_SLOT void onNeededNotify();

    QList<Entry> entries_;
};
