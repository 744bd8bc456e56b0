#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include "core/model/AppModel.h"
#include "core/ports/IPopup.h"

class ScreenDimmer;

// A panel laid over the 3D view. Shown popups stack in the model's
// StackedPopups, in the order they were shown; the shared dimmer is up while
// any is stacked. Most popups follow one popup state of the model: whoever
// wants the popup sets that state, and the popup shows or hides itself from the
// state's event. A popup never changes screens itself; its buttons set the
// state back and dispatch the command the choice stands for.
class Popup : public QObject, public IPopup {
    Q_OBJECT
    // Not "Popup": the controls module has one.
    QML_NAMED_ELEMENT(OverlayPopup)
    QML_UNCREATABLE("made by the composition")
    // The popup's panel is up.
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    // The popup's place on the stack (0 the first shown), -1 when not stacked: a
    // popup shown later lies above those shown before it.
    Q_PROPERTY(int stackIndex READ StackIndex NOTIFY stackIndexChanged)

public:
    Popup(AppModel* model, ScreenDimmer* dimmer, QObject* parent = nullptr);
    // A popup that goes while stacked leaves the stack, so no one holds it dangling.
    ~Popup() override;

    // Stacks the popup and shows it with the dimmer; a popup already stacked is
    // left as it is (OnShow is not called again). Always true.
    bool Show();
    // Takes the popup off the stack and hides it; the dimmer goes when nothing
    // is stacked any more (also when this popup was not shown). Always false.
    bool Hide();
    // ACTIVE shows (true); INACTIVE and DISMISSED hide (false).
    bool ShowOrHide(AppModel::PopupState state);

    bool IsShown() const override { return shown_; }
    bool IsStacked() const;
    int StackIndex() const { return stackIndex_; }

    // The start step: a state-following popup subscribes to its state here.
    virtual void Start() {}

    // Nothing reads it; kept for the scene data.
    QList<QObject*> disabledButtons;

Q_SIGNALS:
    void shownChanged(bool shown);
    void stackIndexChanged(int index);

protected:
    virtual void OnShow() {}
    // The handler of the followed state; by default ShowOrHide.
    virtual void OnStateChanged(AppModel::PopupState state) { ShowOrHide(state); }

    // Subscribes OnStateChanged to one of the model's popup-state events.
    template <class Signal>
    void FollowState(Signal signal) {
        connect(model_, signal, this, &Popup::OnStateChanged);
    }

    AppModel* model() const { return model_; }

private:
    void SetShown(bool shown);
    void UpdateStackIndex();

    QPointer<AppModel> model_;
    ScreenDimmer* dimmer_;
    bool shown_ = false;
    int stackIndex_ = -1;
};
