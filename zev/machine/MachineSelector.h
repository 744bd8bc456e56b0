#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector3D>
#include <array>

#include "platform/Node.h"
#include "view/QmlSingleton.h"
#include "zev/machine/ArrowController.h"

// Which of the eight stationary machine types the 3D view draws: the model of the chosen
// type with the dimension arrows that fit it, the stationary feet's two distance buttons
// moved to that model's feet, the chosen type's button highlighted. The records keep the
// chosen index. QML reaches it as the singleton MachineSelector.
class MachineSelector : public QObject,
                        public ZEV::ArrowController::MachineType,
                        public QmlSingleton<MachineSelector> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MachineSelector)
    QML_SINGLETON
    Q_PROPERTY(int currentMachine READ currentMachine NOTIFY changed)
    // The type button drawn as chosen.
    Q_PROPERTY(int chosenButton READ chosenButton NOTIFY changed)
    Q_PROPERTY(QStringList machineNames READ machineNames CONSTANT)
    Q_PROPERTY(QString currentMachineName READ CurrentMachineName NOTIFY changed)

public:
    using NodePtr = QPointer<platform::Node>;
    static inline const QStringList names{
        QStringLiteral("Ghost"),      QStringLiteral("CentrifugalCompressor"),
        QStringLiteral("Alternator"), QStringLiteral("LobeCompressor"),
        QStringLiteral("Blower"),     QStringLiteral("Fan"),
        QStringLiteral("GearBox"),    QStringLiteral("Pump")};
    static constexpr int typeCount = 8;

    // A stationary-foot distance button and its place on each type's model.
    struct FsButton {
        NodePtr button;
        QList<QVector3D> positions;
    };

    // The models by type, the arrow groups by type (normal and turned screen, plain and
    // the two green variants), the four stationary-foot buttons and the type shown at
    // first; every part may be missing.
    struct Parts {
        QList<NodePtr> machines;
        std::array<QList<NodePtr>, 6> arrowGroups;
        std::array<FsButton, 4> fsButtons;
        int activemachine = 0;

        // As the scene description names them: the models listed by "Pump/Machines", the
        // rest by the "MachineSelector" object; the type shown first is the dimension
        // arrows' default type.
        static Parts FromScene(platform::Node& root);
    };

    explicit MachineSelector(Parts parts, QObject* parent = nullptr);

    // The first frame: the scene's type shows and is the chosen one.
    void Start();

    int CurrentMachine() const override { return currentMachine_; }
    QString CurrentMachineName() const { return names.value(currentMachine_); }
    // A type outside 0 to 7 (a record's or a server's) is taken as 0.
    Q_INVOKABLE void SelectMachine(int index);
    // The next type, after the last the first.
    Q_INVOKABLE void SelectButtonOnClick();
    void refreshEngineButtons(int chosenEngine);

    int currentMachine() const { return currentMachine_; }
    int chosenButton() const { return chosenButton_; }
    QStringList machineNames() const { return names; }
    int activemachine() const { return parts_.activemachine; }
    const Parts& parts() const { return parts_; }

Q_SIGNALS:
    void changed();

private:
    void hideAll();
    void showType(int index);

    Parts parts_;
    int currentMachine_ = 0;
    int chosenButton_ = 0;
};
