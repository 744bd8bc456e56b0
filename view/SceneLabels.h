#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVector3D>
#include <optional>
#include <vector>

#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "view/QmlSingleton.h"

class SceneMirror;

// Texts that stand on points of the 3D scene: the labels of the machine's dimensions,
// each on its dimension line. Once per frame, after the camera rig has turned, every
// label that is to show is projected through the camera the 3D view looks through onto
// the view, so it follows the camera's moves, its projection and the side of the machine a
// turned screen shows. A label shows while its controller wants it and its point lies in
// front of the camera and inside the view. QML reaches the rows as the singleton
// SceneLabels and only places and draws them.
class SceneLabels : public QAbstractListModel, public QmlSingleton<SceneLabels> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneLabels)
    QML_SINGLETON

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        CaptionRole,
        ValueRole,
        AtRole,
        ShownRole,
        MarkedRole,
        TextScaleRole,
    };

    // What a screen controller holds of one of its labels; without labels (made by
    // default) it does nothing.
    class Label {
    public:
        Label() = default;
        void SetText(const QString& text);
        // Whether the controller wants it shown; it shows when its point is in view too.
        void SetWanted(bool wanted);
        // The label of the value being entered.
        void SetMarked(bool marked);
        void SetScale(double scale);
        // Where it stands on the view, while it shows.
        std::optional<QPointF> At() const;
        bool Shown() const;
        QString Text() const;
        bool Marked() const;

    private:
        friend class SceneLabels;
        Label(SceneLabels* owner, int row) : owner_(owner), row_(row) {}
        QPointer<SceneLabels> owner_;
        int row_ = -1;
    };

    // mirror gives the camera the view looks through and the view's size; it must outlive
    // this (null: no label ever shows).
    explicit SceneLabels(const SceneMirror* mirror, QObject* parent = nullptr);
    ~SceneLabels() override;

    // A new label named name (the objectName of its text) with its caption, standing on
    // anchor's world position; anchor may be null (it never shows).
    Label Add(const QString& name, const QString& caption, platform::Node* anchor);

    // Projects the wanted labels anew; the frame loop runs it after the rig's turn.
    void Update();

    // The point of the view (pixels from its top left) that the world point is seen at
    // through camera, for a view of that size; none behind the camera.
    static std::optional<QPointF> ToScreen(const platform::Node& camera, QSizeF view,
                                           const QVector3D& world);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        QString name;
        QString caption;
        QPointer<platform::Node> anchor;
        QString text;
        bool wanted = false;
        bool marked = false;
        double scale = 1.0;
        // The projection's result: in view, and where.
        bool seen = false;
        QPointF at;
    };
    // Projects one row; true when what QML shows of it changed.
    bool place(Row& row) const;
    void changed(int row, const QList<int>& roles);

    const SceneMirror* mirror_;
    std::vector<Row> rows_;
    platform::Connection frame_;
};
