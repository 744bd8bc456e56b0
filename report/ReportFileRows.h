#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "view/components/TamrikAbListRow.h"

// A list of file rows with check boxes (the report screen's images, the archive's reports,
// the importer's thermal pictures): each row keeps the file's full path in its
// TamrikAbListRow's customString and shows a text and a type icon. Rebuilt whole, every
// check box off.
class ReportFileRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // At least one check box is on.
    Q_PROPERTY(bool anyChecked READ AnyChecked NOTIFY checkedChanged)

public:
    enum Role { TextRole = Qt::UserRole + 1, IconRole, RowRole, PathRole };

    explicit ReportFileRows(QObject* parent = nullptr);
    ~ReportFileRows() override;

    void Clear();
    // icon names the type icon the row shows; empty for none.
    void Add(const QString& path, const QString& text, const QString& icon = {});

    int count() const { return int(rows_.size()); }
    TamrikAbListRow* row(int index) const;
    QString path(int index) const;
    QString text(int index) const;
    QString icon(int index) const;
    bool AnyChecked() const;
    // The ticked rows' paths, last row first: the oldest file first for a list sorted
    // newest first.
    QStringList CheckedPathsReversed() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void checkedChanged();

private:
    struct Item {
        std::unique_ptr<TamrikAbListRow> row;
        QString text;
        QString icon;
    };
    std::vector<Item> rows_;
};
