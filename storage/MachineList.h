#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>
#include <vector>

#include "core/ports/ICloudSession.h"
#include "platform/Tween.h"
#include "storage/LocalWorkOrder.h"

namespace platform {
class ScreenshotToolkit;
}

// A row's state icon. Sorting compares these values.
struct WorkOrderStatus {
    enum class Status : int { NONE = 0, NEW = 1, DUE_SOON = 2, OVERDUE = 3, COMPLETED = 4 };
};

// A row's sync icon: UPLOADED for a downloaded work order still open, UPDATED for what
// has results the cloud does not have yet.
struct WorkOrderSyncStatus {
    enum class Status : int { UPDATED = 0, UPLOADED = 1 };
};

// The direction arrow of one sort button.
class SortArrow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the machine list")
    Q_PROPERTY(bool descending READ descending NOTIFY changed)
    Q_PROPERTY(bool selected READ Selected NOTIFY changed)

public:
    enum class Ordering { ASCENDING = 0, DESCENDING = 1 };

    using QObject::QObject;

    Ordering SortOrder() const { return ordering_; }
    void SetSortOrder(Ordering ordering);
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    bool descending() const { return ordering_ == Ordering::DESCENDING; }

Q_SIGNALS:
    void changed();

private:
    Ordering ordering_ = Ordering::ASCENDING;
    bool selected_ = false;
};

// The machine list's rows: one per local machine or downloaded work order, each with its
// texts, icons and buttons, expandable one at a time by taps, sorted by one of four keys
// in either direction. Heights and the scroll position are tweened on the frame loop; QML
// draws them as they are.
class MachineList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the machine list screen")
    Q_PROPERTY(double scrollY READ scrollY NOTIFY scrollChanged)
    Q_PROPERTY(double viewHeight READ viewHeight CONSTANT)
    Q_PROPERTY(SortArrow* workOrderStatusSortArrow READ workOrderStatusSortArrow CONSTANT)
    Q_PROPERTY(SortArrow* machineNameSortArrow READ machineNameSortArrow CONSTANT)
    Q_PROPERTY(SortArrow* dateSortArrow READ dateSortArrow CONSTANT)
    Q_PROPERTY(SortArrow* syncStatusSortArrow READ syncStatusSortArrow CONSTANT)

public:
    enum class SortOrder { WORK_ORDER_STATUS = 0, MACHINE_NAME = 1, DATE = 2, SYNC_STATUS = 3 };

    enum Role {
        FolderNameRole = Qt::UserRole + 1,
        MachineNameRole,
        DateRole,
        DescriptionRole,
        StatusRole,
        StatusTextRole,
        SyncStatusRole,
        SyncTextRole,
        HeightRole,
        ExpandedRole,
        SetDoneButtonRole,
        UploadButtonRole,
        UploadEnabledRole,
        PdfEnabledRole,
        ImageRole,
        ThumbnailRole,
    };

    // One row, as it was built from its folder.
    struct Item {
        LocalWorkOrders::LocalWorkOrder workOrder;
        // The folder the row was read from; every action on the row acts on it.
        QString path;
        QDateTime date;
        WorkOrderStatus::Status status = WorkOrderStatus::Status::NONE;
        WorkOrderSyncStatus::Status syncStatus = WorkOrderSyncStatus::Status::UPDATED;
        bool setDoneButton = false;
        bool uploadButton = false;
        bool uploadEnabled = false;
        bool pdfEnabled = false;
        bool expanded = false;
        // A local machine's picture place, shown once the row has opened.
        bool imageShown = false;
        double height = 0;
        // A local machine's "machine.image", loaded once the row has opened.
        QImage thumbnail;
        int thumbnailRevision = 0;
        platform::Tween::Ptr heightTween;
    };

    static constexpr double collapsedHeight = 104;
    static constexpr double expandedHeight = 304;
    // Expanding takes this long; collapsing a third of it.
    static constexpr double duration = 0.3;
    static constexpr double scrollDuration = 0.25;
    // The height of the list's window: an opened row whose lower edge lies beyond it
    // scrolls up into view.
    static constexpr double kViewHeight = 744;

    // session may be null (never logged in); toolkit loads the thumbnails (null: none).
    MachineList(const ICloudSession* session, platform::ScreenshotToolkit* toolkit,
                QObject* parent = nullptr);
    ~MachineList() override;

    void Clear();
    // The row's folder is the one it was read from.
    void AddItem(const LocalWorkOrders::LocalWorkOrder& wo, const QString& folder, bool expanded);
    // Sorts by the stored order.
    void Sort();
    void Sort(SortOrder order);
    SortOrder sortOrder() const { return sortOrder_; }
    int Length() const { return int(items_.size()); }
    const Item& item(int row) const { return items_[size_t(row)]; }
    // The selected row, -1 for none.
    int CurrentSelected() const { return selected_.isEmpty() ? -1 : indexOf(selected_); }
    // Collapses and deselects the selected row.
    void Reset();

    // The row's tap.
    Q_INVOKABLE void OnSelected(int row);
    Q_INVOKABLE void OnSortByWorkOrderStatusButtonPressed();
    Q_INVOKABLE void OnSortByMachineNameButtonPressed();
    Q_INVOKABLE void OnSortByDateButtonPressed();
    Q_INVOKABLE void OnSortBySyncStatusButtonPressed();
    // The list was dragged.
    Q_INVOKABLE void SetScrollPosition(double y);

    void Expand(int row);
    // onCollapsed (may be empty) runs when the row has closed.
    void Collapse(int row, std::function<void()> onCollapsed = {});

    double scrollY() const { return scrollY_; }
    double viewHeight() const { return kViewHeight; }
    SortArrow* workOrderStatusSortArrow() { return &arrows_[0]; }
    SortArrow* machineNameSortArrow() { return &arrows_[1]; }
    SortArrow* dateSortArrow() { return &arrows_[2]; }
    SortArrow* syncStatusSortArrow() { return &arrows_[3]; }
    SortArrow& arrow(SortOrder order) { return arrows_[size_t(order)]; }

    // A row's thumbnail (a null image for none).
    QImage Thumbnail(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QString StatusText(WorkOrderStatus::Status status);
    static QString SyncText(WorkOrderSyncStatus::Status status);

Q_SIGNALS:
    // The selected row changed (-1: none).
    void onWorkOrderSelectedEvent(int row);
    void scrollChanged();

private:
    int indexOf(const QString& path) const;
    void changed(int row, const QList<int>& roles);
    void setHeight(const QString& path, double height);
    void handleListMovement(int row);
    void LoadGraphics(int row);
    void SetCurrentSelected(const QString& path);
    void SortButton(SortOrder order);

    const ICloudSession* session_;
    platform::ScreenshotToolkit* toolkit_;
    std::vector<Item> items_;
    // The selected row's folder; empty for none.
    QString selected_;
    SortOrder sortOrder_ = SortOrder::DATE;
    SortArrow arrows_[4];
    double scrollY_ = 0;
    platform::Tween::Ptr scrollTween_;
};
