#pragma once

#include <QHash>
#include <QString>

// Turns a unit's rotation reading into degrees.
class IConverter {
public:
    virtual ~IConverter() = default;
    virtual float Convert(float value) const = 0;
};

class EmptyConverter : public IConverter {
public:
    float Convert(float value) const override { return value; }
};

class NoConverter : public IConverter {
public:
    float Convert(float value) const override { return value; }
};

class RadiansToDegreesConverter : public IConverter {
public:
    float Convert(float value) const override;
};

class MilliRadiansToDegreesConverter : public IConverter {
public:
    float Convert(float value) const override;
};

// The converter of each unit role. The table is keyed by the role's name ("M",
// "S"), so the calculations need not know the unit records.
class AngleConverters {
public:
    static constexpr float RADIANS_TO_DEGREE_FACTOR = 57.29578f;

    // The converter registered for the role, or null.
    static const IConverter* GetConverter(const QString& deviceTypeName);
};
