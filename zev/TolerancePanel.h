#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

#include "core/model/AppModel.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

class CustomTolerance;
class TamrikKeyboardController;

// The tolerance table on TOLERANCE: the four built-in rows of the unit system, the work
// order's temporary row and the user's rows, one of which is selected. In edit mode the
// user rows' cells open the in-app keyboard and a blank row waits at the end. QML reaches
// it as the singleton ToleranceScreen; its scene's state changes need nothing of it.
class TolerancePanel : public QObject,
                       public SceneOwner<::ToleranceScene>,
                       public QmlSingleton<TolerancePanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToleranceScreen)
    QML_SINGLETON
    Q_PROPERTY(bool tolerancePanel READ tolerancePanel NOTIFY changed)
    Q_PROPERTY(bool editingEnabled READ editingEnabled NOTIFY changed)
    // One map per row: level, name, angle, offset, on, editable.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // Where the list's content stands, from its top; told again on every snap.
    Q_PROPERTY(double listPosition READ listPosition NOTIFY listPositionChanged)
    Q_PROPERTY(bool angleMmIcon READ angleMmIcon NOTIFY changed)
    Q_PROPERTY(bool angleInchIcon READ angleInchIcon NOTIFY changed)
    Q_PROPERTY(bool offsetMmIcon READ offsetMmIcon NOTIFY changed)
    Q_PROPERTY(bool offsetInchIcon READ offsetInchIcon NOTIFY changed)
    Q_PROPERTY(QString angleHead READ angleHead NOTIFY changed)

public:
    static constexpr int NoOfStaticToleranceRows = 4;
    static constexpr int MaxNoOfCustomTolerances = 100;
    // A row's height: the list is positioned in rows.
    static constexpr double RowHeight = 85;

    struct ToleranceTableRow {
        int level = 0;
        QString Name, Angle, Offset;
        bool IsEditable = false;
        bool on = false;
    };

    // model must outlive this; keyboard may be null (the cells open nothing).
    TolerancePanel(AppModel* model, TamrikKeyboardController* keyboard, QObject* parent = nullptr);
    ~TolerancePanel() override;

    // The first frame: loads the user rows and follows the model.
    void Start();

    void EvalActiveView(AppModel::ViewId view);
    void UpdateTable();
    void EnableEditing(bool isOn);
    void OnUnitSystemChanged(::UnitSystem us);
    void SnapTo(double position);

    Q_INVOKABLE void ConfirmButtonOnClick();
    Q_INVOKABLE void EditButtonOnClick();
    Q_INVOKABLE void AddToleranceButtonOnClick();
    Q_INVOKABLE void DeleteToleranceButtonOnClick(int index);
    // A row's toggle turned on.
    Q_INVOKABLE void ToleranceSelected(int level);
    // A user row's cells, by the row's level.
    Q_INVOKABLE void RpmInputOnClick(int level);
    Q_INVOKABLE void AngleInputOnClick(int level);
    Q_INVOKABLE void OffsetInputOnClick(int level);
    void RpmValueFinished(int level, const QString& text);
    void AngleValueFinished(int level, const QString& text);
    void OffsetValueFinished(int level, const QString& text);

    const QList<ToleranceTableRow>& ToleranceList() const { return ToleranceList_; }
    bool tolerancePanel() const { return shown_; }
    bool editingEnabled() const { return editingEnabled_; }
    QVariantList rows() const;
    double listPosition() const { return listPosition_; }
    bool angleMmIcon() const { return metric(); }
    bool angleInchIcon() const { return !metric(); }
    bool offsetMmIcon() const { return metric() && !model_->SpacerShaft(); }
    bool offsetInchIcon() const { return !metric() && !model_->SpacerShaft(); }
    QString angleHead() const;

Q_SIGNALS:
    void changed();
    void listPositionChanged();

private:
    bool metric() const { return model_->UnitSystem() == ::UnitSystem::METRIC; }
    ToleranceTableRow* rowOf(int level);
    // The row whose cells open the keyboard now; null for any other.
    const ToleranceTableRow* editableRow(int level);
    // Stores one cell's edit of a user row in its record.
    void storeCell(int level,
                   const std::function<void(ToleranceTableRow&, CustomTolerance&)>& edit);
    void SetValueLabels(ToleranceTableRow& row, const CustomTolerance& tol) const;
    // A user row's edited cell was stored.
    void OnRowUpdated(int level);
    void UpdateCheckmark(int current);
    bool full() const;

    AppModel* model_;
    TamrikKeyboardController* Keyboard_;
    QList<ToleranceTableRow> ToleranceList_;
    bool shown_ = false;
    bool editingEnabled_ = false;
    double listPosition_ = 0;
    ::UnitSystem uS_ = ::UnitSystem::METRIC;
};
