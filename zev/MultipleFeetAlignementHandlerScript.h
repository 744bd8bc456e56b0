#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

#include "calc/Vector2.h"
#include "platform/Routine.h"
#include "platform/Spline.h"
#include "view/QmlSingleton.h"

class AppModel;
class EngineSwitcherScript;
namespace platform {
class Node;
}
class ResultErrorBox;
class SettingsButtonRequests;

namespace ZEV {

class AlignmentController;

// The foot pairs of a multiple-feet picture, front pair first: each one's value text, the
// index of its one shown arrow on the live overlay (0..2 positive1..3, 3..5 negative1..3,
// -1 none) and the name of the shim box's one shown arrow (empty for none).
class MultipleFeetList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the multiple-feet overlay")

public:
    enum Role { TextRole = Qt::UserRole + 1, ArrowRole, ArrowNameRole };
    struct Foot {
        QString text;
        int arrow = -1;
        QString arrowName;
        bool operator==(const Foot&) const = default;
    };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Keeps the rows that stay, so a new reading only changes the texts it changes.
    void Set(const std::vector<Foot>& feet);
    const std::vector<Foot>& Feet() const { return feet_; }

private:
    std::vector<Foot> feet_;
};

// The multiple-feet overlay of the live alignment screen: for a movable machine on three
// to five foot pairs, each pair's live correction in the plane shown with an arrow of its
// size, in the group of the pair count, plane and orientation; the menu that picks the
// count and sends the user to the spacings; the overlay's own angle and offset boxes,
// which the live screen fills. QML reaches it as the singleton MultipleFeetOverlay.
class MultipleFeetAlignementHandlerScript
    : public QObject,
      public QmlSingleton<MultipleFeetAlignementHandlerScript> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MultipleFeetOverlay)
    QML_SINGLETON
    Q_PROPERTY(bool resultShown READ ShowingMultipleFeetResult NOTIFY changed)
    // The menu's three toggles: 3, 4 and 5 pairs.
    Q_PROPERTY(QList<bool> toggles READ toggles NOTIFY changed)
    // The arrow group shown ("MultipleFeetResultArrows4" ...), empty for none.
    Q_PROPERTY(QString group READ group NOTIFY changed)
    Q_PROPERTY(ZEV::MultipleFeetList* feet READ feet CONSTANT)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY changed)
    // Object name -> shown, for the box holders and the boxes.
    Q_PROPERTY(QVariantMap shown READ shown NOTIFY changed)

public:
    // The live values the overlay reads.
    class Live {
    public:
        virtual ~Live() = default;
        // The correction at foot pair k (0 the front pair) in the plane shown; NaN: none.
        virtual float Foot(int k) const = 0;
        // The signed arrow sizes of the front (rear false) or rear foot, x horizontal and
        // y vertical; (0, 0) without a laser hit.
        virtual Vector2Int Arrow(bool rear, bool firstPointNotAt9) const = 0;
        // The M unit's filtered rotation, degrees.
        virtual float Rotation() const = 0;
        static const Live& Calculated();
    };

    // Where the live screen's camera stands and moves while the overlay shows the longer
    // machine (the scene's "AlignmentCameras/MultiFoot" object; the live screen's own
    // places where it is missing).
    struct CameraPoints {
        QVector3D MultipleFeetResultCameraPos{0.5f, 34.0f, 0.01f};
        QVector3D MultipleFeetResultCameraTarget{0.5f, 7.0f, 0.0f};
        QVector3D MultipleFeetResultVerticalCameraPos{0.5f, 8.0f, 30.0f};
        QVector3D MultipleFeetResultVerticalCameraTarget{0.5f, 7.0f, 0.0f};
        platform::Spline AlignementSideToTopMultiFootResultTransitionSpline;
        platform::Spline AlignementTopToSideMultiFootResultTransitionSpline;
        platform::Spline AlignementSideToTopFlippedMultiFootResultTransitionSpline;
        platform::Spline AlignementTopToSideFlippedMultiFootResultTransitionSpline;
        platform::Spline AlignementSideToSideFlippedFlippedMultiFootResultTransitionSpline;
        static CameraPoints FromScene(const platform::Node* root);
    };

    // The machine models and floors of the switcher by pair count.
    static int MachineFor(int pairs);
    // The menu's count: the first toggle on (3, 4 or 5 pairs), 2 with none.
    static int PairsFor(const QList<bool>& toggles);
    // The level a foot pair shows: the size given, pointing the way its own value does
    // (a zero value turns it round).
    static int FootLevel(int level, float value);
    static constexpr int kTwoFootPairMachine = 3;
    static inline const QString dashes = QStringLiteral("-----");
    static constexpr int kFontSize = 35, kLongFontSize = 29;

    // The overlay's own boxes: "HorizontalAngleMultiFoot", "HorizontalAngle1SSMultiFeet",
    // and their Flipped forms.
    static const QStringList& BoxNames();
    // The box of the overlay that shows the live screen's box name (without its Flipped).
    static QString BoxFor(const QString& liveName, bool flipped);

    // model and live must outlive this; EngineSwitcher (none: the models stay as they are)
    // and settings (none: the drawer's button stays) may be null.
    MultipleFeetAlignementHandlerScript(AppModel* model, AlignmentController& alignmentController,
                                        const Live& live, EngineSwitcherScript* EngineSwitcher,
                                        SettingsButtonRequests* settings,
                                        QObject* parent = nullptr);
    ~MultipleFeetAlignementHandlerScript() override;

    void SetSettings(SettingsButtonRequests* settings) { settings_ = settings; }
    void SetCameraPoints(CameraPoints points) { points_ = std::move(points); }

    // The live screen's side/top move or flip while the overlay shows, on the fixed step.
    void tweenAlignementCameraMultiFootResult();
    // The camera at rest on the view shown, the longer machine in sight.
    void SetCameraAtRest();

    // The menu shows: the drawer's button goes while it does.
    void MenuShown(bool shown);
    Q_INVOKABLE void SetToggle(int index, bool on);
    // The menu's confirm: the pair count, its machine model and the spacings' entry.
    Q_INVOKABLE void CloseMultipleFeet();
    void OpenMultipleFeetResult();
    void CloseMultipleFeetResult();
    // The shown group's texts and arrows from the readings of now.
    void Refresh();
    void SetAllDashed();
    // The live screen's value in its box; the overlay's twin shows the same.
    void Mirror(const QString& liveName, bool flipped, const ResultErrorBox& from);

    // The group for a pair count on the screen as it stands now; empty for another count.
    QString GroupFor(int pairs) const;

    bool ShowingMultipleFeetResult() const { return showing_; }
    QList<bool> toggles() const { return toggles_; }
    QString group() const { return group_; }
    MultipleFeetList* feet() { return &feet_; }
    int fontSize() const { return fontSize_; }
    QVariantMap shown() const { return shown_; }
    bool isShown(const QString& name) const { return shown_.value(name).toBool(); }
    Q_INVOKABLE ResultErrorBox* box(const QString& name) const { return boxes_.value(name); }

Q_SIGNALS:
    void changed();

private:
    static platform::Routine CameraRoutine(MultipleFeetAlignementHandlerScript* self);
    // The camera at this point looking at target, keeping its pitch and taking yaw.
    void placeCamera(const QVector3D& position, const QVector3D& target, float yaw);
    // The group's texts and arrows from the readings.
    void fill(bool allDashed);
    void show(const QString& name, bool visible) { shown_.insert(name, visible); }
    void hideSettingsButton(bool hide);

    AppModel* model_;
    AlignmentController& alignmentController_;
    const Live& live_;
    EngineSwitcherScript* EngineSwitcher_;
    SettingsButtonRequests* settings_;
    CameraPoints points_;
    QHash<QString, ResultErrorBox*> boxes_;
    MultipleFeetList feet_;
    QList<bool> toggles_{false, false, false};
    QString group_;
    QVariantMap shown_;
    int fontSize_ = kFontSize;
    bool showing_ = false;
};

}  // namespace ZEV
