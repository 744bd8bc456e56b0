#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

// The report screen's five information rows (date, site, machine, operator, note): a
// symbol and a text the user may change. Each list build starts them from their initial
// texts.
class ReportInfoRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen")

public:
    enum Role { SymbolRole = Qt::UserRole + 1, SymbolImageRole, LabelRole, TextRole };

    static constexpr int kCount = 5;
    // The rows' symbols in field order.
    static const QStringList Symbols;
    // What each row asks for, beside its symbol.
    static const QStringList Labels;

    using QAbstractListModel::QAbstractListModel;

    void Reset(const QStringList& texts);
    QStringList Texts() const { return texts_; }
    Q_INVOKABLE void setText(int field, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QStringList texts_;
};
