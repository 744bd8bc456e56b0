#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/config/MethodDescriptions.h"
#include "platform/Tween.h"

class AppModel;

// The measurement-method chooser: one toggle per method family, an express toggle that
// switches the family to its automatic variant, and the current method's image, on a
// panel that opens and closes. Choosing sets the model's method. Toggles the code sets
// raise no change of their own, so the method changing elsewhere only moves them.
class Selector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the sampling screen")
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QList<bool> toggles READ toggles NOTIFY changed)
    Q_PROPERTY(bool xpressToggle READ xpressToggle NOTIFY changed)
    // The icon (sprite name) of the method each toggle stands for.
    Q_PROPERTY(QStringList methodImageComps READ methodImageComps NOTIFY changed)
    Q_PROPERTY(QString SelectedImage READ SelectedImage NOTIFY changed)
    Q_PROPERTY(bool ShowingLargeButton READ ShowingLargeButton NOTIFY changed)
    Q_PROPERTY(bool InvisibleCloseButton READ InvisibleCloseButton NOTIFY changed)
    Q_PROPERTY(double largeButtonHeight READ largeButtonHeight NOTIFY largeButtonHeightChanged)

public:
    static constexpr double goalMaxSize = 640;
    static constexpr double goalMinSize = 124;
    static constexpr int kXpressToggle = -1;

    // model must outlive this. SelectableMethods: the methods that can be chosen (by
    // default the eight packaged ones).
    explicit Selector(AppModel* model, std::vector<MethodPtr> SelectableMethods = {},
                      QObject* parent = nullptr);
    ~Selector() override;

    // The packaged methods, by their type numbers.
    static std::vector<MethodPtr> PackagedMethods();

    // Shown or hidden by the sampling screen.
    void SetVisible(bool visible);
    bool visible() const { return visible_; }

    // A toggle changed on screen (index kXpressToggle: the express toggle).
    Q_INVOKABLE void SetToggle(int index, bool on);
    Q_INVOKABLE void ToggleLargeButton();

    void OnSelect(int toggle);
    void UpdateMeasMethodData(const MethodPtr& method);
    std::optional<MeasurementMethod::MethodType> GetMethodType(int index) const;
    MethodPtr GetSelectableMethod(MeasurementMethod::MethodType type) const;
    MethodPtr GetMethodOnXpressToggle();
    void SetAvailableMethods();
    void ResizeLargeButton(double height);

    // The named toggles: set by the code, with no change event of the toggle.
    void SetTriPointToggleRef(bool on) { setRef(0, on); }
    void SetMultiPointToggleRef(bool on) { setRef(1, on); }
    void SetSweepToggleRef(bool on) { setRef(2, on); }
    void SetClockToggleRef(bool on);

    QList<bool> toggles() const { return methods_ToggleRefs; }
    bool xpressToggle() const { return xpress_; }
    QStringList methodImageComps() const { return methodImageComps_; }
    QString SelectedImage() const { return selectedImage_; }
    bool ShowingLargeButton() const { return showingLargeButton_; }
    bool InvisibleCloseButton() const { return showingLargeButton_; }
    double largeButtonHeight() const { return largeButtonHeight_; }

Q_SIGNALS:
    void changed();
    void visibleChanged();
    void largeButtonHeightChanged();

private:
    void setRef(int index, bool on);
    QString toggleName(int toggle) const;

    AppModel* model_;
    std::vector<MethodPtr> SelectableMethods_;
    bool horizontal_;
    QList<bool> methods_ToggleRefs;
    bool xpress_ = false;
    QStringList methodImageComps_;
    QString selectedImage_;
    bool showingLargeButton_ = false;
    double largeButtonHeight_ = goalMinSize;
    bool visible_ = false;
    QMetaObject::Connection methodChanged_;
    platform::Tween::Ptr resize_;
};
