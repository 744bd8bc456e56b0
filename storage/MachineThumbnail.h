#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickPaintedItem>

#include "storage/MachineList.h"

// A machine list row's thumbnail, drawn from the picture the list loaded for it and
// covering the whole item. A new revision draws it again.
class MachineThumbnail : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MachineList* list READ list WRITE setList NOTIFY changed)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY changed)
    Q_PROPERTY(int revision READ revision WRITE setRevision NOTIFY changed)

public:
    explicit MachineThumbnail(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    MachineList* list() const { return list_; }
    void setList(MachineList* list);
    int row() const { return row_; }
    void setRow(int row);
    int revision() const { return revision_; }
    void setRevision(int revision);

Q_SIGNALS:
    void changed();

private:
    QPointer<MachineList> list_;
    int row_ = -1;
    int revision_ = 0;
};
