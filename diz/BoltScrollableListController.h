#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace DIZ {

// The scrolling bolt list of the vertical result and shims screens: one row per bolt
// ("1", "2", ... in order of adding, each with its value text), the counter of rows, a
// viewport of at least one and at most eight rows, and the indicators that show while
// the list can scroll up or down.
class BoltScrollableListController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the vertical screens")
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(int contentHeight READ contentHeight NOTIFY changed)
    Q_PROPERTY(int viewportHeight READ viewportHeight NOTIFY changed)
    Q_PROPERTY(bool scrollUpIndicator READ scrollUpIndicator NOTIFY changed)
    Q_PROPERTY(bool scrollDownIndicator READ scrollDownIndicator NOTIFY changed)

public:
    enum Role { NumberRole = Qt::UserRole + 1, ValueRole };
    static constexpr int kRowHeight = 56;
    static constexpr int _MinItemsSize = 1;
    static constexpr int _MaxItemsSize = 8;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One row with that value text, numbered after the rows before it.
    void AddItemFromData(const QString& text);
    void FillListFromData(const QStringList& items, bool cleanBeforeFill);
    void Clean();
    int GetCount() const { return int(values_.size()); }
    bool IsAboveMaxLimit() const { return GetCount() > _MaxItemsSize; }
    bool IsBelowMinLimit() const { return GetCount() < _MinItemsSize; }
    // The indicators for the content scrolled by contentY (0: at the top).
    Q_INVOKABLE void UpdateScrollButtons(double contentY);
    void SetShown(bool shown);

    QStringList values() const { return values_; }
    QString counter() const { return QString::number(GetCount()); }
    bool shown() const { return shown_; }
    int rowHeight() const { return kRowHeight; }
    int contentHeight() const { return kRowHeight * GetCount(); }
    int viewportHeight() const;
    bool scrollUpIndicator() const { return up_; }
    bool scrollDownIndicator() const { return down_; }

Q_SIGNALS:
    void changed();

private:
    void UpdateContentSize();

    QStringList values_;
    double contentY_ = 0;
    bool shown_ = false;
    bool up_ = false;
    bool down_ = false;
};

}  // namespace DIZ
