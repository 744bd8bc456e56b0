#include "zev/PerDistanceController.h"

#include <QLocale>

#include "core/formats/ValueFormats.h"
#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "view/entry/TamrikKeyboardController.h"

namespace {
void show(platform::Node* node, bool shown) {
    if (node)
        node->setActive(shown);
}
}  // namespace

PerDistanceController::Lines PerDistanceController::Lines::FromScene(platform::Node& root) {
    Lines l;
    l.DistLine = root.find(u"DistLines/DistLine");
    l.DistLineFlipped = root.find(u"DistLines/DistLineFlipped");
    l.DistLineSS = root.find(u"DistLines/DistLineSS");
    l.DistLineSSFlipped = root.find(u"DistLines/DistLineSSFlipped");
    l.StationaryMachine = root.find(u"Pump/Machines");
    return l;
}

PerDistanceController::PerDistanceController(AppModel* model, TamrikKeyboardController* keyboard,
                                             Lines lines, QObject* parent)
    : QObject(parent), model_(model), keyboard_(keyboard), lines_(std::move(lines)) {}

float PerDistanceController::DefaultDistance() {
    return AppModel::IsMetric() ? 100.0f : 25.4f;
}

void PerDistanceController::Start() {
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] {
        if (!model_->CustomCouplingDiameter())
            AngleErrorFormat::SetAnglePerMetricDistance(DefaultDistance());
    });
    connect(model_, &AppModel::OnCouplingDiameterToggled, this, [](bool custom) {
        if (!custom)
            AngleErrorFormat::SetAnglePerMetricDistance(DefaultDistance());
    });
}

void PerDistanceController::PerDistanceButtonOnClick() {
    if (!keyboard_)
        return;
    ShowDistLine();
    const bool metric = AppModel::IsMetric();
    keyboard_->GetNumericString(
        AngleErrorFormat::GetPerDistText(metric).mid(1), false, !metric,
        [this](const QString& text) { InputFinishedCallback(text); }, {}, false, QString(),
        maxDistance, 20);
}

void PerDistanceController::InputFinishedCallback(const QString& text) {
    HideDistLine();
    const QString number = text.section(u'"', 0, 0).trimmed();
    bool ok = false;
    float mm = 0;
    if (AppModel::IsMetric())
        mm = float(QLocale::c().toInt(number, &ok));
    else
        mm = QLocale::c().toFloat(number, &ok) * 25.4f;
    if (!ok || !(mm > 0)) {
        platform::Log::info(lcZev(), QStringLiteral("Coupling diameter refused: %1").arg(text));
        Q_EMIT Refused(tr("The coupling diameter must be a number above 0."));
        // Open until a number is confirmed or the entry is aborted.
        if (keyboard_)
            keyboard_->KeepOpen();
        return;
    }
    AngleErrorFormat::SetAnglePerMetricDistance(mm);
}

void PerDistanceController::ShowDistLine() {
    // Without a line to draw the machine stays as it is.
    if (!lines_.DistLine && !lines_.DistLineFlipped && !lines_.DistLineSS &&
        !lines_.DistLineSSFlipped)
        return;
    const bool ss = model_->SpacerShaft();
    const bool flipped = model_->ScreenFlipped;
    show(lines_.StationaryMachine, ss);
    show(lines_.DistLine, !flipped && !ss);
    show(lines_.DistLineFlipped, flipped && !ss);
    show(lines_.DistLineSS, !flipped && ss);
    show(lines_.DistLineSSFlipped, flipped && ss);
}

void PerDistanceController::HideDistLine() {
    show(lines_.StationaryMachine, true);
    for (platform::Node* line : {lines_.DistLine.data(), lines_.DistLineFlipped.data(),
                                 lines_.DistLineSS.data(), lines_.DistLineSSFlipped.data()})
        show(line, false);
}
