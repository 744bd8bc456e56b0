#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QUrl>

#include "platform/Routine.h"

class SettingsButtonRequests;

// One stored image full screen over the report screen: the panel opens at once, the
// picture comes a moment later, whole and in its own proportions.
class ImageViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the report screen")
    Q_PROPERTY(bool viewerPanel READ viewerPanel NOTIFY changed)
    Q_PROPERTY(bool pictureShown READ pictureShown NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)

public:
    // settings may be null: the drawer's button stays.
    explicit ImageViewer(SettingsButtonRequests* settings, QObject* parent = nullptr);
    ~ImageViewer() override;

    void openViewer(const QString& fileName);
    Q_INVOKABLE void CloseViewer();

    bool viewerPanel() const { return panel_; }
    bool pictureShown() const { return shown_; }
    QUrl picture() const { return picture_; }
    QString name() const { return name_; }

    static constexpr double kLoadDelay = 0.2;

Q_SIGNALS:
    void changed();

private:
    static platform::Routine Load(ImageViewer* self);

    SettingsButtonRequests* settings_;
    QString path_;
    QString name_;
    QUrl picture_;
    bool panel_ = false;
    bool shown_ = false;
    platform::RoutineHandle load_;
};
