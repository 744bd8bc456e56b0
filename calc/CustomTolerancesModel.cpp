/*
 * Keeps the user's tolerance rows in memory and mirrors them in the preference store. Adding,
 * editing or deleting a row rewrites the whole stored set at once, while the temporary row stays
 * in memory only. Rows are known by their position, which is also the suffix of their keys.
 */
#include "calc/CustomTolerancesModel.h"

#include "calc/ResultInputs.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

const QString kCount = QStringLiteral("CustomTolCount");

QString key(const char* name, int index) {
    return QLatin1String(name) + QString::number(index);
}

// A missing or malformed number text reads as 0, so one bad entry does not stop the load.
float readNumber(const platform::Preferences& store, const QString& k) {
    bool ok = false;
    const float v = store.GetString(k).toFloat(&ok);
    return ok ? v : 0.0f;
}

void indexError(const char* operation) {
    platform::Log::warning(lcCalc(), QStringLiteral("Index error in CustomToleranceModel.") +
                                         QLatin1String(operation));
}

}  // namespace

CustomTolerance::CustomTolerance(const QString& label, float angle, float offset)
    : Label(label.isEmpty() ? QStringLiteral("?") : label), Angle(angle), Offset(offset) {}

void CustomTolerancesModel::LoadTolerances() {
    CustomToleranceTable.clear();
    platform::Preferences& store = platform::Preferences::instance();
    // The count has to be read before the loop, because AddTolerance saves and thereby rewrites
    // it: with three stored rows it stands at 1 after the first. The later rows' keys are still
    // untouched when their turn comes.
    const int n = store.GetInt(kCount, 0);
    ResultInputs& inputs = ResultInputs::current();
    if (n + 3 < inputs.ToleranceLevel())
        inputs.SetToleranceLevel(0);
    for (int i = 0; i < n; ++i) {
        AddTolerance(store.GetString(key("CustomTolLabel", i)),
                     readNumber(store, key("CustomTolAngle", i)),
                     readNumber(store, key("CustomTolOffset", i)));
    }
}

int CustomTolerancesModel::AddTolerance(const QString& label, float angle, float offset) {
    CustomToleranceTable.append(CustomTolerance(label, angle, offset));
    SaveTolerances();
    return GetNumberOfTolerances() - 1;
}

void CustomTolerancesModel::EditTolerance(int index, const QString& label, float angle,
                                          float offset) {
    if (index >= GetNumberOfTolerances()) {
        indexError("EditTolerance");
        return;
    }
    if (index < 0) {
        TemporaryTolerance = CustomTolerance(label, angle, offset);
        return;
    }
    CustomTolerance& row = CustomToleranceTable[index];
    row.Label = label;
    row.Angle = angle;
    row.Offset = offset;
    SaveTolerances();
}

void CustomTolerancesModel::DeleteTolerance(int index) {
    if (index < 0 || index >= GetNumberOfTolerances()) {
        indexError("DeleteTolerance");
        return;
    }
    // Later rows move down by one, so indices held elsewhere go stale. After deleting row 1 of
    // three, the old keys of row 2 remain in the store, but the count of 2 hides them.
    CustomToleranceTable.removeAt(index);
    SaveTolerances();
}

std::optional<CustomTolerance> CustomTolerancesModel::GetTolerance(int index) const {
    if (index < 0 || index >= GetNumberOfTolerances()) {
        indexError("GetTolerance");
        return std::nullopt;
    }
    return CustomToleranceTable[index];
}

void CustomTolerancesModel::SaveTolerances() {
    platform::Preferences& store = platform::Preferences::instance();
    // The count drops to 0 first and rises only after a row's three values are set, so a save
    // broken off during the third row leaves a count of 2.
    store.SetInt(kCount, 0);
    store.Save();
    for (int i = 0; i < GetNumberOfTolerances(); ++i) {
        const CustomTolerance& row = CustomToleranceTable[i];
        store.SetString(key("CustomTolLabel", i), row.Label);
        // Nine significant digits bring a float back exactly.
        store.SetString(key("CustomTolAngle", i), QString::number(row.Angle, 'g', 9));
        store.SetString(key("CustomTolOffset", i), QString::number(row.Offset, 'g', 9));
        store.SetInt(kCount, i + 1);
        store.Save();
    }
}
