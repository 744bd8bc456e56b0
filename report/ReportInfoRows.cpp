#include "report/ReportInfoRows.h"

#include <QUrl>

#include "platform/Assets.h"
#include "report/PdfReport.h"

const QStringList ReportInfoRows::Symbols = {QStringLiteral("Datetime"), QStringLiteral("Site"),
                                             QStringLiteral("Machine"), QStringLiteral("Operator"),
                                             QStringLiteral("Note")};

const QStringList ReportInfoRows::Labels = {QStringLiteral("Date"), QStringLiteral("Site"),
                                            QStringLiteral("Machine"), QStringLiteral("Operator"),
                                            QStringLiteral("Note")};

void ReportInfoRows::Reset(const QStringList& texts) {
    beginResetModel();
    texts_ = texts;
    while (texts_.size() < kCount)
        texts_ << QString();
    texts_.resize(kCount);
    endResetModel();
}

void ReportInfoRows::setText(int field, const QString& text) {
    if (field < 0 || field >= texts_.size() || texts_[field] == text)
        return;
    texts_[field] = text;
    Q_EMIT dataChanged(index(field), index(field), {TextRole});
}

int ReportInfoRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(texts_.size());
}

QVariant ReportInfoRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= texts_.size())
        return {};
    if (role == SymbolRole)
        return Symbols.value(index.row());
    if (role == SymbolImageRole) {
        // The packaged symbol the report draws beside the row.
        const QString symbol =
            platform::Assets::resolve(PdfReport::PdfSymbolsAssetPath + u'/' +
                                      PdfReport::SymbolFileNames[size_t(index.row())]);
        return symbol.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + symbol);
    }
    if (role == LabelRole)
        return Labels.value(index.row());
    if (role == TextRole)
        return texts_[index.row()];
    return {};
}

QHash<int, QByteArray> ReportInfoRows::roleNames() const {
    return {{SymbolRole, "symbol"},
            {SymbolImageRole, "symbolImage"},
            {LabelRole, "label"},
            {TextRole, "text"}};
}
