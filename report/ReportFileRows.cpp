/*
 * Keeps a flat list of file rows and tells attached views about changes. Add and Clear wrap their
 * edits in the model's begin and end calls, then send the count signal. The path and the check
 * state live in the row object, the text and icon beside it, and lookups by index go through
 * row(), which does the bounds check.
 */
#include "report/ReportFileRows.h"

ReportFileRows::ReportFileRows(QObject* parent) : QAbstractListModel(parent) {}

ReportFileRows::~ReportFileRows() = default;

void ReportFileRows::Clear() {
    if (rows_.empty())
        return;
    beginResetModel();
    // The row objects die here, so pointers from row() or RowRole must not be used afterwards.
    rows_.clear();
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT checkedChanged();
}

void ReportFileRows::Add(const QString& path, const QString& text, const QString& icon) {
    // The new index equals the old count, 3 when three rows exist, and views must hear of it
    // before the vector grows.
    const int at = count();
    beginInsertRows({}, at, at);
    // The row sits on the heap, so its address survives later growth of the vector.
    auto row = std::make_unique<TamrikAbListRow>(at);
    row->customString = path;
    row->SetOnCheckedChanged([this](bool) { Q_EMIT checkedChanged(); });
    rows_.push_back({std::move(row), text, icon});
    endInsertRows();
    Q_EMIT countChanged();
}

TamrikAbListRow* ReportFileRows::row(int index) const {
    return index >= 0 && index < count() ? rows_[size_t(index)].row.get() : nullptr;
}

QString ReportFileRows::path(int index) const {
    const TamrikAbListRow* r = row(index);
    return r ? r->customString : QString();
}

QString ReportFileRows::text(int index) const {
    return row(index) ? rows_[size_t(index)].text : QString();
}

QString ReportFileRows::icon(int index) const {
    return row(index) ? rows_[size_t(index)].icon : QString();
}

bool ReportFileRows::AnyChecked() const {
    for (const Item& item : rows_)
        if (item.row->IsChecked())
            return true;
    return false;
}

QStringList ReportFileRows::CheckedPathsReversed() const {
    QStringList paths;
    // Rows C, B, A with C and A ticked give A, C.
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it)
        if (it->row->IsChecked())
            paths << it->row->customString;
    return paths;
}

int ReportFileRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant ReportFileRows::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1 and so gets no data.
    const TamrikAbListRow* r = row(index.row());
    if (!r)
        return {};
    const Item& item = rows_[size_t(index.row())];
    switch (role) {
        case TextRole:
            return item.text;
        case IconRole:
            return item.icon;
        case RowRole:
            return QVariant::fromValue(item.row.get());
        case PathRole:
            return r->customString;
        default:
            return {};
    }
}

QHash<int, QByteArray> ReportFileRows::roleNames() const {
    return {{TextRole, "text"}, {IconRole, "icon"}, {RowRole, "row"}, {PathRole, "path"}};
}
