#pragma once

#include <QString>
#include <array>

#include "calc/MachineDimensionsModel.h"

// The dimensions of a horizontal machine train: coupling, feet of both
// machines, spacer shaft and up to five extra foot pairs.
class ZevMachineDimensionsModel final : public MachineDimensionsModel {
    Q_OBJECT
public:
    explicit ZevMachineDimensionsModel(QObject* parent = nullptr);

    float M2F() const { return m2F_; }
    float F2F() const { return f2F_; }
    float Fs2Fs() const { return fs2Fs_; }
    float Fs2F() const { return f2S_; }
    float SS() const { return sS_; }
    float SS2M() const { return sS2M_; }
    // Spacing of extra foot pair k (1 to 5) from the one before it; NaN outside.
    float MultiFeet(int k) const;
    float MultiFeet1() const { return multiFeet_[0]; }
    float MultiFeet2() const { return multiFeet_[1]; }
    float MultiFeet3() const { return multiFeet_[2]; }
    float MultiFeet4() const { return multiFeet_[3]; }
    float MultiFeet5() const { return multiFeet_[4]; }

    void SetM2F(float mm) { store(m2F_, mm); }
    void SetF2F(float mm) { store(f2F_, mm); }
    void SetFs2Fs(float mm) { store(fs2Fs_, mm); }
    void SetFs2F(float mm) { store(f2S_, mm); }
    void SetSS(float mm) { store(sS_, mm); }
    void SetSS2M(float mm) { store(sS2M_, mm); }
    // k outside 1 to 5 changes nothing.
    void SetMultiFeet(int k, float mm);

    // The coupling centre in the middle of a spacer shaft.
    float C2MOffsetSS() const { return sS2M_ + sS_ * 0.5f - ROD_OFFSET(); }
    float M2FOffset() const { return m2F_ + ROD_OFFSET(); }

    // Stores a distance by its keypad name (S2M, C2M, M2F, F2F, SS, SS2M, FS2FS,
    // FS2F; any case) as the distance screens do: after SS or SS2M the coupling
    // centre C2M moves to the middle of the spacer. False for an unknown name.
    bool SetDistanceByName(const QString& name, float mm);

private:
    float m2F_ = NaN;
    float f2F_ = NaN;
    float fs2Fs_ = NaN;
    float f2S_ = NaN;
    float sS_ = NaN;
    float sS2M_ = NaN;
    std::array<float, 5> multiFeet_{NaN, NaN, NaN, NaN, NaN};
};
