#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>
#include <QString>

class Popup;

// The overlay's popups, one row each: the popup and the file name of its card (the QML
// file beside its controller). The popup layer draws a card per row and lays the shown
// ones in stack order.
class PopupList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the overlay")

public:
    enum Role { PopupRole = Qt::UserRole + 1, CardRole };

    using QAbstractListModel::QAbstractListModel;

    // card: the QML file of the popup's card, by name when it lies beside the overlay's
    // own cards, else by its full address (QmlFile).
    void Add(Popup* popup, const QString& card);
    const QList<Popup*>& Popups() const { return popups_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Popup*> popups_;
    QList<QString> cards_;
};
