/*
 * Maps a row of method toggles plus an express toggle to a measurement method and back. A press
 * enters at SetToggle, which stores the state and lets OnSelect find the method and set it on the
 * model. In the other direction, while the selector is visible, the model's change signal runs
 * UpdateMeasMethodData, which moves the toggles without calling OnSelect. Both directions share
 * methods_ToggleRefs and xpress_, and the toggle indexes mean different methods in the horizontal
 * and vertical layouts.
 */
#include "view/components/Selector.h"

#include "core/config/ProductVariant.h"
#include "core/model/AppModel.h"
#include "platform/AnimationCurve.h"
#include "platform/Log.h"

using T = MeasurementMethod::MethodType;

namespace {
// These counts size the toggle list, so the index cases in GetMethodType and the name tables in
// toggleName must agree with them.
constexpr int kHorizontalToggles = 4;
constexpr int kVerticalToggles = 2;
}  // namespace

Selector::Selector(AppModel* model, std::vector<MethodPtr> SelectableMethods, QObject* parent)
    : QObject(parent),
      model_(model),
      SelectableMethods_(SelectableMethods.empty() ? PackagedMethods()
                                                   : std::move(SelectableMethods)),
      horizontal_(ProductVariant::IsZEV()) {
    const int count = horizontal_ ? kHorizontalToggles : kVerticalToggles;
    // The lists get their size before the model's method is applied, because setRef ignores an
    // index outside them.
    methods_ToggleRefs = QList<bool>(count, false);
    methodImageComps_ = QStringList(count, QString());
    xpress_ = false;
    UpdateMeasMethodData(model_->MeasurementMethod());
    // Called for its side effect of filling the toggle images; it needs xpress_ as the line above
    // left it. The returned method is not used.
    GetMethodOnXpressToggle();
}

Selector::~Selector() = default;

std::vector<MethodPtr> Selector::PackagedMethods() {
    std::vector<MethodPtr> methods;
    // Relies on the type numbers running without a gap from XPRESS to SWEEPXPRESS. A type whose
    // description does not load is left out.
    for (int type = T::XPRESS; type <= T::SWEEPXPRESS; ++type) {
        if (MethodPtr method = MethodDescriptions::Load(QStringLiteral("MeasurmentMethods/") +
                                                        MethodDescriptions::NameOf(type)))
            methods.push_back(std::move(method));
    }
    return methods;
}

void Selector::SetVisible(bool visible) {
    // Also keeps a repeated show from connecting a second time.
    if (visible == visible_)
        return;
    visible_ = visible;
    if (visible) {
        methodChanged_ = connect(model_, &AppModel::OnMeasurementMethodChanged, this,
                                 [this](const MethodPtr& method) { UpdateMeasMethodData(method); });
        // Catches up with a method change made while the selector was hidden and not connected.
        UpdateMeasMethodData(model_->MeasurementMethod());
        SetAvailableMethods();
    } else {
        disconnect(methodChanged_);
    }
    Q_EMIT visibleChanged();
}

void Selector::SetToggle(int index, bool on) {
    // kXpressToggle is -1, so it is handled before the range check, which would reject it.
    if (index == kXpressToggle) {
        xpress_ = on;
    } else if (index >= 0 && index < methods_ToggleRefs.size()) {
        methods_ToggleRefs[index] = on;
    } else {
        return;
    }
    Q_EMIT changed();
    // Comes after the state is stored, because the method lookup reads xpress_ and the toggles.
    OnSelect(index);
}

QString Selector::toggleName(int toggle) const {
    if (toggle == kXpressToggle)
        return QStringLiteral("xpressToggle");
    // Both tables follow the index order of GetMethodType; the check below keeps the index inside
    // the one in use.
    static const char* const horizontal[] = {"TriPointToggle", "MultiPointToggle", "SweepToggle",
                                             "ClockToggle"};
    static const char* const vertical[] = {"TriPointToggle", "ClockToggle"};
    if (toggle < 0 || toggle >= methods_ToggleRefs.size())
        return QString::number(toggle);
    return QLatin1String(horizontal_ ? horizontal[toggle] : vertical[toggle]);
}

// The express toggle keeps the chosen family and swaps its variant: with toggle 2 on in the
// horizontal layout, switching express on leads from SWEEP to SWEEPXPRESS. A family toggle clears
// the others and also flips the large panel. When no method is found, the model keeps its present
// one, though the toggles have already changed.
void Selector::OnSelect(int toggle) {
    MethodPtr method;
    if (toggle == kXpressToggle) {
        method = GetMethodOnXpressToggle();
    } else {
        if (const auto type = GetMethodType(toggle))
            method = GetSelectableMethod(*type);
        for (int i = 0; i < methods_ToggleRefs.size(); ++i) {
            if (i != toggle)
                methods_ToggleRefs[i] = false;
        }
        Q_EMIT changed();
        ToggleLargeButton();
    }
    if (!method) {
        platform::Log::error(
            lcZev(), QStringLiteral("yrp- Unable to get a MeasurementMethod! The "
                                    "'measMethod'-varibable is Null, didn't recognise toggle: ") +
                         toggleName(toggle) + u'.');
        return;
    }
    model_->SetMeasurementMethod(method);
}

// Switching one on clears the rest; switching one off leaves the rest as they are. An index
// outside the layout does nothing, so the sweep toggle has no effect with two toggles.
void Selector::setRef(int index, bool on) {
    if (index < 0 || index >= methods_ToggleRefs.size())
        return;
    methods_ToggleRefs[index] = on;
    if (on) {
        for (int i = 0; i < methods_ToggleRefs.size(); ++i) {
            if (i != index)
                methods_ToggleRefs[i] = false;
        }
    }
    Q_EMIT changed();
}

void Selector::SetClockToggleRef(bool on) {
    setRef(horizontal_ ? 3 : 1, on);
}

// Moves the toggles and the image to match a method; null leaves everything as it was.
void Selector::UpdateMeasMethodData(const MethodPtr& method) {
    if (!method)
        return;
    selectedImage_ = method->MethodSprite;
    switch (method->Type) {
        case T::CLOCK_INCL:
        case T::CLOCK_NO_INCL:
            // The clock methods have no express variant, so xpress_ keeps its value for the next
            // family chosen.
            SetClockToggleRef(true);
            break;
        case T::MULTIPOINT:
        case T::MULTIPOINTXPRESS:
            // The vertical product offers no multipoint.
            if (!horizontal_)
                break;
            SetMultiPointToggleRef(true);
            xpress_ = method->Type == T::MULTIPOINTXPRESS;
            break;
        case T::SWEEP:
        case T::SWEEPXPRESS:
            SetSweepToggleRef(true);
            xpress_ = method->Type == T::SWEEPXPRESS;
            break;
        case T::XPRESS:
        case T::TRIPOINT:
            SetTriPointToggleRef(true);
            xpress_ = method->Type == T::XPRESS;
            break;
    }
    Q_EMIT changed();
}

// Index 1 is multipoint in the horizontal layout but clock in the vertical one, where the
// inclinometer setting is not consulted.
std::optional<T> Selector::GetMethodType(int index) const {
    if (horizontal_) {
        switch (index) {
            case 0:
                return xpress_ ? T::XPRESS : T::TRIPOINT;
            case 1:
                return xpress_ ? T::MULTIPOINTXPRESS : T::MULTIPOINT;
            case 2:
                return xpress_ ? T::SWEEPXPRESS : T::SWEEP;
            case 3:
                return model_->UseInclinometer() ? T::CLOCK_INCL : T::CLOCK_NO_INCL;
            default:
                break;
        }
    } else if (index == 0) {
        return xpress_ ? T::XPRESS : T::TRIPOINT;
    } else if (index == 1) {
        return T::CLOCK_NO_INCL;
    }
    platform::Log::error(
        lcZev(), QStringLiteral("yrp- Unable to find MethodType from toggleIndex: %1.").arg(index));
    return std::nullopt;
}

MethodPtr Selector::GetSelectableMethod(T type) const {
    for (const MethodPtr& method : SelectableMethods_) {
        if (method && method->Type == type)
            return method;
    }
    platform::Log::error(lcZev(),
                         QStringLiteral("yrp- Unable to get MeasurementMethod of type: %1 in "
                                        "SelectableMethods[]")
                             .arg(MeasurementMethod::TypeName(type)));
    return nullptr;
}

// Refreshes the image of each toggle for the present xpress_ and returns the method of the toggle
// that is on, or null when none is. A toggle without a method keeps its earlier image.
MethodPtr Selector::GetMethodOnXpressToggle() {
    MethodPtr chosen;
    for (int i = 0; i < methods_ToggleRefs.size(); ++i) {
        const auto type = GetMethodType(i);
        const MethodPtr method = type ? GetSelectableMethod(*type) : nullptr;
        if (method)
            methodImageComps_[i] = method->MethodSprite;
        if (methods_ToggleRefs[i])
            chosen = method;
    }
    Q_EMIT changed();
    return chosen;
}

void Selector::SetAvailableMethods() {
    // Every toggle of the families is offered; a toggle beyond them stands for nothing.
    for (int i = kHorizontalToggles; i < methods_ToggleRefs.size(); ++i)
        platform::Log::error(lcZev(), QStringLiteral("No method on this index: %1 !").arg(i));
}

void Selector::ToggleLargeButton() {
    showingLargeButton_ = !showingLargeButton_;
    Q_EMIT changed();
    ResizeLargeButton(showingLargeButton_ ? goalMaxSize : goalMinSize);
}

// The running animation is cancelled so that two do not write the height at once. The new one
// starts from the present height: closing at 300 runs from 300 to 124 without a jump.
void Selector::ResizeLargeButton(double height) {
    if (resize_)
        resize_->cancel();
    resize_ = platform::Tween::value(
        largeButtonHeight_, height, 0.4, platform::AnimationCurve::easeInOut(0, 0, 1, 1),
        [this](double h) {
            largeButtonHeight_ = h;
            Q_EMIT largeButtonHeightChanged();
        },
        this);
}
