#pragma once

#include <QList>
#include <QString>
#include <optional>

// One user-defined tolerance row: the angle always in mm per 100 mm, the offset
// always in mm.
class CustomTolerance {
public:
    // An empty label becomes "?".
    CustomTolerance(const QString& label, float angle, float offset);

    QString Label;
    float Angle;
    float Offset;
};

// The user's tolerance rows and the temporary row of a work order, kept in the
// preference store under "CustomTolCount" and "CustomTolLabel"/"CustomTolAngle"/
// "CustomTolOffset" followed by the row index (angle and offset as invariant
// number texts, since the store holds integers and texts only).
class CustomTolerancesModel {
public:
    QList<CustomTolerance> CustomToleranceTable;
    std::optional<CustomTolerance> TemporaryTolerance;

    // When the asset is enabled: the stored rows are loaded.
    void OnEnable() { LoadTolerances(); }

    void LoadTolerances();
    int AddTolerance(const QString& label, float angle, float offset);
    // A negative index sets the temporary row (not stored).
    void EditTolerance(int index, const QString& label, float angle, float offset);
    void DeleteTolerance(int index);
    std::optional<CustomTolerance> GetTolerance(int index) const;
    int GetNumberOfTolerances() const { return static_cast<int>(CustomToleranceTable.size()); }
    void SaveTolerances();
};
