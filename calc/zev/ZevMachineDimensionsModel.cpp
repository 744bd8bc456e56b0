/*
 * Reaches the extra foot spacings by one-based number and stores the other distances by keypad
 * name through the ordinary setters.
 */
#include "calc/zev/ZevMachineDimensionsModel.h"

ZevMachineDimensionsModel::ZevMachineDimensionsModel(QObject* parent)
    : MachineDimensionsModel(parent) {}

float ZevMachineDimensionsModel::MultiFeet(int k) const {
    return k >= 1 && k <= 5 ? multiFeet_[k - 1] : NaN;
}

void ZevMachineDimensionsModel::SetMultiFeet(int k, float mm) {
    if (k >= 1 && k <= 5)
        store(multiFeet_[k - 1], mm);
}

bool ZevMachineDimensionsModel::SetDistanceByName(const QString& name, float mm) {
    const QString n = name.toUpper();
    if (n == QLatin1String("S2M")) {
        SetS2M(mm);
    } else if (n == QLatin1String("C2M")) {
        SetC2M(mm);
    } else if (n == QLatin1String("M2F")) {
        SetM2F(mm);
    } else if (n == QLatin1String("F2F")) {
        SetF2F(mm);
    } else if (n == QLatin1String("FS2FS")) {
        SetFs2Fs(mm);
    } else if (n == QLatin1String("FS2F")) {
        SetFs2F(mm);
    } else if (n == QLatin1String("SS") || n == QLatin1String("SS2M")) {
        if (n == QLatin1String("SS"))
            SetSS(mm);
        else
            SetSS2M(mm);
        // Reads both values back after the store, so entering either one updates C2M: SS2M = 40
        // and SS = 100 give 90. While the other is still unset the sum is NaN. This replaces a C2M
        // entered earlier.
        SetC2M(SS2M() + SS() * 0.5f);
    } else {
        return false;
    }
    return true;
}
