/*
 * Keeps the rows of the tolerance table and turns clicks and keyboard entries into changes of the
 * user's records or of the selected level. A row is known by its level: 0 to 3 for the built-in
 * rows, -1 for the temporary one, 4 plus the record's index for the user's. UpdateTable builds the
 * rows from the records, while a cell edit goes back through storeCell into one record. The model
 * holds the selected level, so a selection is sent as an action and the checkmark follows the
 * model.
 */
#include "zev/TolerancePanel.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "calc/CustomTolerancesModel.h"
#include "calc/ResultInputs.h"
#include "calc/Tolerance.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "view/entry/TamrikKeyboardController.h"

namespace {
// Marks a value not entered yet, which keeps a blank row apart from one holding 0; test it with
// std::isnan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMmPerMil = 1.0f / 39.3701f;

// A typed number in any style, the invariant way; 0 when it does not parse.
float typed(const QString& text) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? static_cast<float>(v) : 0.0f;
}

// Only sends the action; the checkmark moves once the model holds the new level.
void setTolerance(int level) {
    Context::DoAction(Actions::ID::setTolerance, QString::number(level));
}
}  // namespace

TolerancePanel::TolerancePanel(AppModel* model, TamrikKeyboardController* keyboard, QObject* parent)
    : QObject(parent), model_(model), Keyboard_(keyboard) {
    TransitionSpeed = platform::AnimationCurve::linear(0, 0, 1, 1);
}

TolerancePanel::~TolerancePanel() = default;

void TolerancePanel::Start() {
    // The unit system the panel starts from is the model's: a start in inch must not
    // read its first switch to metric as a repeat.
    uS_ = model_->UnitSystem();
    Tolerance::Init();
    UpdateTable();
    connect(model_, &AppModel::OnActiveViewChanged, this,
            [this](AppModel::ViewId view) { EvalActiveView(view); });
    connect(model_, &AppModel::OnToleranceLevelChanged, this, [this](int level) {
        UpdateCheckmark(level);
        Q_EMIT changed();
    });
    connect(model_, &AppModel::OnUnitSystemChanged, this,
            [this](::UnitSystem us) { OnUnitSystemChanged(us); });
    EnableEditing(false);
}

void TolerancePanel::EvalActiveView(AppModel::ViewId view) {
    shown_ = view == AppModel::ViewId::TOLERANCE;
    // Brings in a unit change made while the panel was hidden, since OnUnitSystemChanged rebuilds
    // only a shown table.
    if (shown_)
        UpdateTable();
    Q_EMIT changed();
}

// User and temporary angles are held in mm per 100 mm: 0.05 of these is 0.0005 inch per inch, or
// 0.5 mils per inch, hence the factor 10.
void TolerancePanel::SetValueLabels(ToleranceTableRow& row, const CustomTolerance& tol) const {
    row.Name = tol.Label.isEmpty() ? QStringLiteral("?") : tol.Label;
    // The built-in inch rows hold mils per inch already; the others mm per 100 mm.
    const bool scale = !metric() && (row.level == -1 || row.level > 3);
    row.Angle = Tolerance::TolFormattedString(scale ? tol.Angle * 10.0f : tol.Angle);
    row.Offset = model_->SpacerShaft() ? QString()
                                       : OffsetErrorFormat::ToUnsignedString(tol.Offset, metric());
}

// Replaces every row, so a pointer from rowOf must not be used after it. The user's last record
// comes last in the list, where OnRowUpdated looks for it.
void TolerancePanel::UpdateTable() {
    ToleranceList_.clear();
    CustomTolerancesModel& custom = Tolerance::customTolerances();
    const bool isMetric = metric();
    const auto add = [this](int level, bool editable, const CustomTolerance& tol) {
        ToleranceTableRow row;
        row.level = level;
        row.IsEditable = editable;
        SetValueLabels(row, tol);
        ToleranceList_.append(row);
    };
    for (int level = 0; level < NoOfStaticToleranceRows; ++level)
        add(level, false,
            CustomTolerance(Tolerance::getRpmTol(level, isMetric),
                            Tolerance::GetAngular(level, isMetric),
                            Tolerance::GetOffset(level, isMetric)));
    if (custom.TemporaryTolerance)
        add(-1, false, *custom.TemporaryTolerance);
    for (int i = 0; i < custom.GetNumberOfTolerances(); ++i)
        add(4 + i, true, custom.CustomToleranceTable[i]);
    UpdateCheckmark(model_->ToleranceLevel());
    // Aims two rows above the selected level: level 4 gives 340 - 170 = 170.
    SnapTo(model_->ToleranceLevel() * RowHeight - 2 * RowHeight);
    Q_EMIT changed();
}

QString TolerancePanel::angleHead() const {
    // The head names the distance the cells are given per: the coupling diameter while a
    // custom one is in use, else the table's own 100 mm or inch, whatever distance the
    // results are shown per.
    const QString unit = metric() ? QStringLiteral("mm") : QStringLiteral("mils");
    if (ResultInputs::current().CustomCouplingDiameter())
        return unit + AngleErrorFormat::GetPerDistText(metric());
    return unit + (metric() ? QStringLiteral("/100") : QStringLiteral("/1\""));
}

QVariantList TolerancePanel::rows() const {
    QVariantList list;
    for (const ToleranceTableRow& row : ToleranceList_)
        list.append(QVariantMap{{QStringLiteral("level"), row.level},
                                {QStringLiteral("name"), row.Name},
                                {QStringLiteral("angle"), row.Angle},
                                {QStringLiteral("offset"), row.Offset},
                                {QStringLiteral("on"), row.on},
                                {QStringLiteral("editable"), row.IsEditable}});
    return list;
}

TolerancePanel::ToleranceTableRow* TolerancePanel::rowOf(int level) {
    for (ToleranceTableRow& row : ToleranceList_)
        if (row.level == level)
            return &row;
    return nullptr;
}

bool TolerancePanel::full() const {
    // Counts the rows in the list, so it is current only once UpdateTable has followed a change of
    // the records.
    return ToleranceList_.size() >= NoOfStaticToleranceRows + MaxNoOfCustomTolerances;
}

void TolerancePanel::UpdateCheckmark(int current) {
    for (ToleranceTableRow& row : ToleranceList_)
        row.on = row.level == current;
}

void TolerancePanel::SnapTo(double position) {
    listPosition_ = position;
    Q_EMIT listPositionChanged();
}

// When editing ends, the order matters: a last row with a name but no angle gets 0 in the loop and
// so outlives the NaN test, while a nameless blank one is deleted.
void TolerancePanel::EnableEditing(bool isOn) {
    editingEnabled_ = isOn;
    CustomTolerancesModel& custom = Tolerance::customTolerances();
    if (!isOn) {
        // A named row keeps what it was given: its unset values become 0.
        for (ToleranceTableRow& row : ToleranceList_) {
            const int index = row.level - 4;
            const std::optional<CustomTolerance> tol =
                row.IsEditable ? custom.GetTolerance(index) : std::nullopt;
            if (!tol || row.Name == u"?")
                continue;
            const float angle = std::isnan(tol->Angle) ? 0.0f : tol->Angle;
            const float offset = std::isnan(tol->Offset) ? 0.0f : tol->Offset;
            custom.EditTolerance(index, tol->Label, angle, offset);
            SetValueLabels(row, *custom.GetTolerance(index));
        }
    }
    if (isOn && !full()) {
        AddToleranceButtonOnClick();
        // Adding rebuilds the table and scrolls to the selected row, so the jump to the new last
        // row has to follow.
        SnapTo((ToleranceList_.size() - 1) * RowHeight);
    } else {
        const int count = custom.GetNumberOfTolerances();
        // The last record has index count - 1 and so level count + 3: with 2 records, level 5.
        if (count > 0 && std::isnan(custom.CustomToleranceTable.last().Angle))
            DeleteToleranceButtonOnClick(count + 3);
    }
    Q_EMIT changed();
}

void TolerancePanel::ConfirmButtonOnClick() {
    if (editingEnabled_)
        EnableEditing(false);
    else
        Context::DoAction(Actions::ID::NextView, QString());
}

void TolerancePanel::EditButtonOnClick() {
    EnableEditing(!editingEnabled_);
}

void TolerancePanel::AddToleranceButtonOnClick() {
    Tolerance::customTolerances().AddTolerance(QString(), kNaN, kNaN);
    UpdateTable();
}

// The index is a row's level. Rows behind the deleted one move up, so a selection at or behind it
// goes down by one: with 6 selected, deleting 5 keeps the same row selected as 5. Deleting a
// selected level 4 selects built-in row 3.
void TolerancePanel::DeleteToleranceButtonOnClick(int index) {
    Tolerance::customTolerances().DeleteTolerance(index - 4);
    if (model_->ToleranceLevel() >= index)
        setTolerance(model_->ToleranceLevel() - 1);
    UpdateTable();
}

void TolerancePanel::ToleranceSelected(int level) {
    if (!editingEnabled_)
        setTolerance(level);
}

void TolerancePanel::OnUnitSystemChanged(::UnitSystem us) {
    // Mirroring twice would bring back the old level, so a repeated notice is ignored. Level 1
    // becomes 2, while -1 and the user's levels stay.
    if (us == uS_)
        return;
    uS_ = us;
    const int level = model_->ToleranceLevel();
    // The inch table lists the same speed classes in the reverse order.
    if (level >= 0 && level <= 3)
        setTolerance(3 - level);
    if (shown_)
        UpdateTable();
}

// Null without a keyboard or outside edit mode too, so the click handlers need no checks of their
// own.
const TolerancePanel::ToleranceTableRow* TolerancePanel::editableRow(int level) {
    const ToleranceTableRow* row = rowOf(level);
    return Keyboard_ && row && row->IsEditable && editingEnabled_ ? row : nullptr;
}

void TolerancePanel::RpmInputOnClick(int level) {
    // The callback keeps the level and not the row, since the table may be rebuilt before the text
    // arrives.
    if (const ToleranceTableRow* row = editableRow(level))
        Keyboard_->GetAlphaString(
            row->Name, [this, level](const QString& text) { RpmValueFinished(level, text); }, {},
            QStringLiteral("speed"), 10);
}

void TolerancePanel::AngleInputOnClick(int level) {
    if (const ToleranceTableRow* row = editableRow(level))
        Keyboard_->GetNumericString(
            row->Angle, false, true,
            [this, level](const QString& text) { AngleValueFinished(level, text); }, {}, true,
            QStringLiteral("rotate"), 99, 5);
}

void TolerancePanel::OffsetInputOnClick(int level) {
    if (const ToleranceTableRow* row = editableRow(level))
        Keyboard_->GetNumericString(
            row->Offset, false, true,
            [this, level](const QString& text) { OffsetValueFinished(level, text); }, {}, true,
            QStringLiteral("plusminus"), 99, 5);
}

// Each cell stores only its own field: the others keep their stored values rather than
// being read back from their rounded (or, for a spacer shaft, empty) texts.
void TolerancePanel::storeCell(
    int level, const std::function<void(ToleranceTableRow&, CustomTolerance&)>& edit) {
    ToleranceTableRow* row = rowOf(level);
    // A copy of the record, so an edit lasts only through EditTolerance below.
    std::optional<CustomTolerance> tol = Tolerance::customTolerances().GetTolerance(level - 4);
    if (!row || !tol)
        return;
    edit(*row, *tol);
    Tolerance::customTolerances().EditTolerance(level - 4, tol->Label, tol->Angle, tol->Offset);
    // Comes last, as it can rebuild the list and leave row dangling.
    OnRowUpdated(level);
}

void TolerancePanel::RpmValueFinished(int level, const QString& text) {
    storeCell(level, [&](ToleranceTableRow& row, CustomTolerance& tol) {
        // The question mark is only shown; the record keeps the empty label.
        row.Name = text.isEmpty() ? QStringLiteral("?") : text;
        tol.Label = text;
    });
}

void TolerancePanel::AngleValueFinished(int level, const QString& text) {
    storeCell(level, [&](ToleranceTableRow& row, CustomTolerance& tol) {
        float v = typed(text);
        // With a custom coupling diameter the entry is a rise over that distance: 0.1 over 200 mm
        // becomes 0.1 / 200 * 100 = 0.05 per 100 mm.
        if (model_->CustomCouplingDiameter())
            v = metric() ? v / AngleErrorFormat::AnglePerMetricDistance() * 100.0f
                         : v / AngleErrorFormat::AnglePerImperialDistance() * 1000.0f;
        // Set before the division by 10: 0.5 mils per inch reads 0.5 here and is stored as 0.05.
        row.Angle = Tolerance::TolFormattedString(v);
        // Stored in mm per 100 mm; the inch cell reads mils per inch.
        tol.Angle = metric() ? v : v / 10.0f;
    });
}

void TolerancePanel::OffsetValueFinished(int level, const QString& text) {
    storeCell(level, [&](ToleranceTableRow& row, CustomTolerance& tol) {
        // Offsets are stored in mm in both unit systems; 2 mils become about 0.0508.
        tol.Offset = metric() ? typed(text) : typed(text) * kMmPerMil;
        row.Offset = OffsetErrorFormat::ToUnsignedString(tol.Offset, metric());
    });
}

void TolerancePanel::OnRowUpdated(int level) {
    // Editing the last row opens the next blank one; the last row is told by its level,
    // which a shown temporary row keeps from being the row count less one.
    if (!ToleranceList_.isEmpty() && level == ToleranceList_.last().level && !full()) {
        AddToleranceButtonOnClick();
        SnapTo((ToleranceList_.size() - 1) * RowHeight);
    }
    Q_EMIT changed();
}
