#include "storage/MachineList.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/formats/Formats.h"
#include "platform/ScreenshotToolkit.h"
#include "storage/CloudHelpers.h"

namespace {

using Status = WorkOrderStatus::Status;
using SyncStatus = WorkOrderSyncStatus::Status;
using WoStatus = LocalWorkOrders::LocalWorkOrder::WoStatus;

const platform::AnimationCurve& easeInOut() {
    static const platform::AnimationCurve curve = platform::AnimationCurve::easeInOut(0, 0, 1, 1);
    return curve;
}

Status statusOf(WoStatus status) {
    switch (status) {
        case WoStatus::NEW:
            return Status::NEW;
        case WoStatus::DUE_SOON:
            return Status::DUE_SOON;
        case WoStatus::OVERDUE:
            return Status::OVERDUE;
        case WoStatus::COMPLETED:
            return Status::COMPLETED;
        case WoStatus::NONE:
            break;
    }
    return Status::NONE;
}

bool hasPictures(const QString& folder) {
    return !QDir(folder)
                .entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files)
                .isEmpty();
}

}  // namespace

void SortArrow::SetSortOrder(Ordering ordering) {
    ordering_ = ordering;
    Q_EMIT changed();
}

void SortArrow::SetSelected(bool selected) {
    selected_ = selected;
    Q_EMIT changed();
}

MachineList::MachineList(const ICloudSession* session, platform::ScreenshotToolkit* toolkit,
                         QObject* parent)
    : QAbstractListModel(parent), session_(session), toolkit_(toolkit) {}

MachineList::~MachineList() {
    for (Item& item : items_) {
        if (item.heightTween)
            item.heightTween->cancel();
    }
    if (scrollTween_)
        scrollTween_->cancel();
}

QString MachineList::StatusText(Status status) {
    switch (status) {
        case Status::NEW:
            return tr("New");
        case Status::DUE_SOON:
            return tr("Due soon");
        case Status::OVERDUE:
            return tr("Overdue");
        case Status::COMPLETED:
            return tr("Done");
        case Status::NONE:
            break;
    }
    return {};
}

QString MachineList::SyncText(SyncStatus status) {
    return status == SyncStatus::UPLOADED ? tr("Synced") : tr("To upload");
}

void MachineList::Clear() {
    beginResetModel();
    for (Item& item : items_) {
        if (item.heightTween)
            item.heightTween->cancel();
    }
    items_.clear();
    endResetModel();
    // A rebuilt list holds new rows: nothing stays selected.
    if (!selected_.isEmpty())
        SetCurrentSelected(QString());
}

void MachineList::AddItem(const LocalWorkOrders::LocalWorkOrder& wo, const QString& folder,
                          bool expanded) {
    Item item;
    item.workOrder = wo;
    item.path = folder;
    item.date = wo.Date;
    item.status = statusOf(wo.Status);
    const bool done = QFileInfo::exists(QDir(folder).filePath(QStringLiteral("workorder.done")));
    item.syncStatus = wo.Id >= 0 && !done ? SyncStatus::UPLOADED : SyncStatus::UPDATED;
    item.setDoneButton = item.status == Status::NEW || item.status == Status::DUE_SOON ||
                         item.status == Status::OVERDUE;
    item.uploadButton = !item.setDoneButton;
    if (item.setDoneButton && !CloudHelpers::HasMeasurements(folder))
        item.setDoneButton = false;
    item.height = collapsedHeight;
    const int row = int(items_.size());
    beginInsertRows({}, row, row);
    items_.push_back(std::move(item));
    endInsertRows();
    if (expanded) {
        Expand(row);
        handleListMovement(row);
    }
}

int MachineList::indexOf(const QString& path) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].path == path)
            return int(i);
    }
    return -1;
}

void MachineList::changed(int row, const QList<int>& roles) {
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, roles);
}

void MachineList::setHeight(const QString& path, double height) {
    const int row = indexOf(path);
    if (row < 0)
        return;
    items_[size_t(row)].height = height;
    changed(row, {HeightRole});
}

void MachineList::Expand(int row) {
    if (row < 0 || row >= Length())
        return;
    Item& item = items_[size_t(row)];
    if (item.heightTween)
        item.heightTween->cancel();
    const QString path = item.path;
    item.heightTween = platform::Tween::value(
        item.height, expandedHeight, duration, easeInOut(),
        [this, path](double h) { setHeight(path, h); }, this);
    item.heightTween->onComplete([this, path] { LoadGraphics(indexOf(path)); });
    item.uploadEnabled = session_ && session_->IsUserLogged();
    item.pdfEnabled = hasPictures(item.path);
    item.expanded = true;
    changed(row, {UploadEnabledRole, PdfEnabledRole, ExpandedRole});
}

void MachineList::Collapse(int row, std::function<void()> onCollapsed) {
    if (row < 0 || row >= Length())
        return;
    Item& item = items_[size_t(row)];
    if (item.heightTween)
        item.heightTween->cancel();
    const QString path = item.path;
    item.heightTween = platform::Tween::value(
        item.height, collapsedHeight, duration / 3, easeInOut(),
        [this, path](double h) { setHeight(path, h); }, this);
    if (onCollapsed)
        item.heightTween->onComplete(std::move(onCollapsed));
    item.expanded = false;
    changed(row, {ExpandedRole});
}

void MachineList::LoadGraphics(int row) {
    if (row < 0 || row >= Length())
        return;
    Item& item = items_[size_t(row)];
    if (item.status != Status::NONE)
        return;
    item.imageShown = true;
    const QString image = QDir(item.path).filePath(QStringLiteral("machine.image"));
    if (toolkit_ && item.thumbnail.isNull() && QFileInfo::exists(image)) {
        item.thumbnail = toolkit_->LoadImage(image);
        ++item.thumbnailRevision;
    }
    changed(row, {ImageRole, ThumbnailRole});
}

QImage MachineList::Thumbnail(int row) const {
    return row >= 0 && row < Length() ? items_[size_t(row)].thumbnail : QImage();
}

void MachineList::handleListMovement(int row) {
    if (row < 0 || row >= Length())
        return;
    const double y = scrollY_;
    const double bottom = collapsedHeight * row + expandedHeight;
    if (bottom <= y + kViewHeight)
        return;
    if (scrollTween_)
        scrollTween_->cancel();
    scrollTween_ = platform::Tween::value(
        y, bottom - kViewHeight, scrollDuration, easeInOut(),
        [this](double v) {
            scrollY_ = v;
            Q_EMIT scrollChanged();
        },
        this);
}

void MachineList::SetScrollPosition(double y) {
    scrollY_ = y;
}

void MachineList::OnSelected(int row) {
    if (row < 0 || row >= Length())
        return;
    const QString tapped = items_[size_t(row)].path;
    if (selected_.isEmpty()) {
        Expand(row);
        handleListMovement(row);
    } else if (selected_ == tapped) {
        if (items_[size_t(row)].expanded) {
            Collapse(row);
        } else {
            Expand(row);
            handleListMovement(row);
        }
    } else {
        const int other = indexOf(selected_);
        if (other >= 0 && items_[size_t(other)].expanded) {
            // The other row closes first; only then does the tapped one open.
            Collapse(other, [this, tapped] {
                const int now = indexOf(tapped);
                Expand(now);
                handleListMovement(now);
            });
        } else {
            Expand(row);
            handleListMovement(row);
        }
    }
    SetCurrentSelected(selected_ == tapped ? QString() : tapped);
}

void MachineList::SetCurrentSelected(const QString& path) {
    selected_ = path;
    Q_EMIT onWorkOrderSelectedEvent(CurrentSelected());
}

void MachineList::Reset() {
    if (selected_.isEmpty())
        return;
    Collapse(indexOf(selected_));
    SetCurrentSelected(QString());
}

void MachineList::Sort() {
    Sort(sortOrder_);
}

void MachineList::Sort(SortOrder order) {
    const bool descending = arrow(order).descending();
    const auto key = [order](const Item& a, const Item& b) {
        switch (order) {
            case SortOrder::WORK_ORDER_STATUS:
                return int(a.status) < int(b.status);
            case SortOrder::MACHINE_NAME:
                return QString::compare(a.workOrder.MachineName.value_or(QString()),
                                        b.workOrder.MachineName.value_or(QString()),
                                        Qt::CaseInsensitive) < 0;
            case SortOrder::DATE:
                return a.date < b.date;
            case SortOrder::SYNC_STATUS:
                return int(a.syncStatus) < int(b.syncStatus);
        }
        return false;
    };
    beginResetModel();
    std::stable_sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) {
        return descending ? key(b, a) : key(a, b);
    });
    endResetModel();
    sortOrder_ = order;
}

void MachineList::SortButton(SortOrder order) {
    SortArrow& pressed = arrow(order);
    pressed.SetSortOrder(pressed.descending() ? SortArrow::Ordering::ASCENDING
                                              : SortArrow::Ordering::DESCENDING);
    Sort(order);
    for (int i = 0; i < 4; ++i)
        arrows_[i].SetSelected(i == int(order));
}

void MachineList::OnSortByWorkOrderStatusButtonPressed() {
    SortButton(SortOrder::WORK_ORDER_STATUS);
}

void MachineList::OnSortByMachineNameButtonPressed() {
    SortButton(SortOrder::MACHINE_NAME);
}

void MachineList::OnSortByDateButtonPressed() {
    SortButton(SortOrder::DATE);
}

void MachineList::OnSortBySyncStatusButtonPressed() {
    SortButton(SortOrder::SYNC_STATUS);
}

int MachineList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Length();
}

QVariant MachineList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Length())
        return {};
    const Item& item = items_[size_t(index.row())];
    switch (role) {
        case FolderNameRole:
            return QFileInfo(item.path).fileName();
        case MachineNameRole:
            return item.workOrder.MachineName.value_or(QString());
        case DateRole:
            return item.date.toString(Formats::DateTimeFormat());
        case DescriptionRole: {
            QString text = item.workOrder.Comment;
            return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        }
        case StatusRole:
            return int(item.status);
        case StatusTextRole:
            return StatusText(item.status);
        case SyncStatusRole:
            return int(item.syncStatus);
        case SyncTextRole:
            return SyncText(item.syncStatus);
        case HeightRole:
            return item.height;
        case ExpandedRole:
            return item.expanded;
        case SetDoneButtonRole:
            return item.setDoneButton;
        case UploadButtonRole:
            return item.uploadButton;
        case UploadEnabledRole:
            return item.uploadEnabled;
        case PdfEnabledRole:
            return item.pdfEnabled;
        case ImageRole:
            return item.imageShown;
        case ThumbnailRole:
            return item.thumbnailRevision;
        default:
            return {};
    }
}

QHash<int, QByteArray> MachineList::roleNames() const {
    return {{FolderNameRole, "folderName"},
            {MachineNameRole, "machineName"},
            {DateRole, "date"},
            {DescriptionRole, "description"},
            {StatusRole, "status"},
            {StatusTextRole, "statusText"},
            {SyncStatusRole, "syncStatus"},
            {SyncTextRole, "syncText"},
            {HeightRole, "rowHeight"},
            {ExpandedRole, "expanded"},
            {SetDoneButtonRole, "setDoneButton"},
            {UploadButtonRole, "uploadButton"},
            {UploadEnabledRole, "uploadEnabled"},
            {PdfEnabledRole, "pdfEnabled"},
            {ImageRole, "imageShown"},
            {ThumbnailRole, "thumbnailRevision"}};
}
