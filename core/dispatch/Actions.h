#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>

struct ActionResult;

// One entry of a command table: the handler of a command and, for the few
// commands that chain, the table in which the handler's result is looked up.
struct Actions {
    Q_GADGET

public:
    // The command identifiers. The numbers are fixed.
    enum class ID : qint32 {
        noAction = 0,
        setMM = 1,
        setInch = 2,
        toggleUnitDecimals = 3,
        ToggleAutoSave = 4,
        toggleInclinometer = 5,
        inputNextDimension = 6,
        changeView = 7,
        NextView = 8,
        ConfirmNumpad = 9,
        NumpadInput = 10,
        saveReturnView = 11,
        restoreReturnView = 12,
        setTolerance = 13,
        SoftFootStart = 14,
        SoftFootRemeasure = 15,
        SoftFootValueConfirm = 16,
        RegisterMeasurementPoint = 17,
        TryNextMeasurement = 18,
        ToggleSettings = 19,
        ToggleFootLock = 20,
        NavigateToTargetValuesFeet = 21,
        NavigateToTargetValuesCoupling = 22,
        Remeasure = 23,
        TargetValuesConfirm = 24,
        InitApplication = 25,
        OpenInfoUrl = 26,
        NavigateToTargetValues = 27,
        ToNamedDistanceInput = 28,
        ResetDistances = 29,
        TargetValuesFeetConfirm = 30,
        TargetValuesFeetAbort = 31,
        TargetValuesCouplingConfirm = 32,
        TargetValuesCouplingAbort = 33,
        NavigateToFeetLockAdjust = 34,
        ReturnToReview = 35,
        NavigateToFeetLockShims = 36,
        FirstActivation = 37,
        StartBTDiscovery = 38,
        AddDiscoveredSensor = 39,
        ToggleSensorIndex = 40,
        StopSampling = 41,
        StartSampling = 42,
        StartDiscovery = 43,
        CancelDiscovery = 44,
        QueryBonded = 45,
        SoftfootAbort = 46,
        TargetValuesAbort = 47,
        Resample = 48,
        SoftFootRevisit = 49,
        SoftFootExit = 50,
        FeetLockExit = 51,
        UnlockFeet = 52,
        DismissPopup = 53,
        GoToScene = 54,
        GoToPreviousScene = 55,
        DiscardSamples = 56,
        NavigateToPdfCreator = 57,
        NavigateFromPdfCreator = 58,
        GoToConfiguration = 59,
        GoToMachineList = 60,
        ConfirmNumpadAndReturn = 61,
    };
    Q_ENUM(ID)

    // A handler: takes the command's data and names what follows.
    using ActionExecutor = std::function<ActionResult(const QVariant& data)>;
    using Table = std::map<ID, Actions>;

    ActionExecutor actionExecutor;
    // Where the handler's result is looked up; null ends the chain after it.
    std::shared_ptr<const Table> nestedNavigator;

    // The identifier's name ("changeView"), or empty for a number outside the table.
    static QString NameOf(ID id);
    // The identifier of a name, exactly as spelled.
    static std::optional<ID> FromName(const QString& name);
};

// A command table: at most one entry per identifier.
using CommandTable = Actions::Table;
