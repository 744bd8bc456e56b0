#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "core/model/AppModel.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "zev/TargetValuesIndication.h"
#include "zev/scenes/ZevScenes.h"

class ConfigurationController;

namespace TargetValues {

// What the target-value screens need of the camera rig's pictures.
class RenderImages {
public:
    virtual ~RenderImages() = default;
    virtual void GenerateDefaultRenderImages() = 0;
    // flipped: the objects of the flipped screen's picture.
    virtual void GenerateTargetValuesRenderImages(bool flipped) = 0;
};

// What one value button of the coupling target-value screen shows.
struct TargetValueCouplingButton {
    Q_GADGET
    QML_VALUE_TYPE(targetValueCouplingButton)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(bool negative READ negative)
    Q_PROPERTY(QString perDist MEMBER perDist)

public:
    enum Symbol { POSITIVE = 0, NEGATIVE = 1 };
    QString value = QStringLiteral("?");
    Symbol symbol = POSITIVE;
    QString perDist;
    bool negative() const { return symbol == NEGATIVE; }
};

// The coupling target-value screen on TV_COUPLING: the four wanted values at the coupling
// (value or "?", sign, per-distance text) in the normal or the flipped layout, and abort
// while none is set, confirm once one is. QML reaches it as the singleton
// TargetValuesCouplingScreen; entering its scene does nothing.
class TargetValuesCoupling : public QObject,
                             public SceneOwner<::TargetValuesCouplingScene>,
                             public QmlSingleton<TargetValuesCoupling> {
    Q_OBJECT
    QML_NAMED_ELEMENT(TargetValuesCouplingScreen)
    QML_SINGLETON
    Q_PROPERTY(bool canvas READ canvas NOTIFY changed)
    Q_PROPERTY(bool targetValuesCoupling READ targetValuesCoupling NOTIFY changed)
    Q_PROPERTY(bool targetValuesCouplingFlipped READ targetValuesCouplingFlipped NOTIFY changed)
    Q_PROPERTY(bool abortButton READ abortButton NOTIFY changed)
    Q_PROPERTY(bool confirmButton READ confirmButton NOTIFY changed)
    // Per value button, in the order TOVA, TOVO, TOHA, TOHO.
    Q_PROPERTY(QList<TargetValues::TargetValueCouplingButton> buttons READ buttons NOTIFY changed)

public:
    using TargetValueCouplingButton = TargetValues::TargetValueCouplingButton;
    enum Value { TOVA, TOVO, TOHA, TOHO };

    // model must outlive this; configuration and images may be null.
    TargetValuesCoupling(AppModel* model, ConfigurationController* configuration,
                         RenderImages* images, QObject* parent = nullptr);
    ~TargetValuesCoupling() override;

    static bool IsCouplingView();

    // The first frame: follows the model and its coupling values.
    void Start();
    void EvalCouplingView(AppModel::ViewId view);
    void UpdateValues(Models::TargetValuesCoupling* tv);
    void ToggleButtons(const Models::TargetValuesCoupling* tv);

    Q_INVOKABLE void SetTOVA();
    Q_INVOKABLE void SetTOVO();
    Q_INVOKABLE void SetTOHA();
    Q_INVOKABLE void SetTOHO();
    Q_INVOKABLE void OnConfirmButtonPressed();
    Q_INVOKABLE void OnAbortButtonPressed();

    const TargetValueCouplingButton& button(Value v) const { return buttons_[v]; }
    bool canvas() const { return canvas_; }
    bool targetValuesCoupling() const { return canvas_ && !model_->ScreenFlipped; }
    bool targetValuesCouplingFlipped() const { return canvas_ && model_->ScreenFlipped; }
    bool abortButton() const { return abort_; }
    bool confirmButton() const { return confirm_; }
    QList<TargetValueCouplingButton> buttons() const {
        return {std::begin(buttons_), std::end(buttons_)};
    }
    TargetValuesIndicationCoupling* indication(TargetValuesIndication::Place place) {
        return &indications_[place];
    }
    // The pictures for QML, by TargetValuesIndication::Place.
    Q_INVOKABLE TargetValues::TargetValuesIndication* indicationAt(int place) {
        return place >= 0 && place < 4 ? &indications_[place] : nullptr;
    }

Q_SIGNALS:
    void changed();

private:
    void UpdateOffsetValue(Value button, float v);
    void UpdateAngleValue(Value button, float v);
    void SetPerDists();
    // The text a value button shows.
    TargetValuesIndication::Text text(Value v) const;

    AppModel* model_;
    ConfigurationController* configuration_;
    RenderImages* images_;
    TargetValueCouplingButton buttons_[4];
    // The vertical and horizontal pictures, then their mirrored copies.
    TargetValuesIndicationCoupling indications_[4];
    bool canvas_ = false;
    bool abort_ = false;
    bool confirm_ = false;
};

}  // namespace TargetValues
