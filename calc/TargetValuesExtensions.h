#pragma once

#include <cmath>

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/zev/ZevMachineDimensionsModel.h"

// Loading a stored work order into the dimension model and the target-value
// assets. The record types belong to storage; any type with the same-named
// fields serves.
namespace ViewControllers {

namespace MachineDimensionExtensions {
// S2M, C2M, M2F, F2F, Fs2Fs and Fs2F through the setters, in this order (six
// ValuesChanged). The diameter and the spacer-shaft distances are not copied.
template <class Distance>
void CopyFrom(ZevMachineDimensionsModel& dimensionsModel, const Distance& distance) {
    dimensionsModel.SetS2M(distance.S2M);
    dimensionsModel.SetC2M(distance.C2M);
    dimensionsModel.SetM2F(distance.M2F);
    dimensionsModel.SetF2F(distance.F2F);
    dimensionsModel.SetFs2Fs(distance.Fs2Fs);
    dimensionsModel.SetFs2F(distance.Fs2F);
}
}  // namespace MachineDimensionExtensions

namespace TargetValuesExtensions {

// The work order keeps its target angles as a gap over the coupling diameter.
// A diameter that is not a positive number is refused: the angles stay unset.
inline float AngleOverDiameter(float gap, float diameter) {
    return std::isfinite(diameter) && diameter > 0.0f ? gap / diameter
                                                      : Models::TargetValuesCoupling::NaN;
}

template <class WorkOrder>
void CopyFrom(Models::TargetValuesCoupling& coupling, const WorkOrder& workOrder) {
    const float diameter = workOrder.Distances.Diameter;
    coupling.SetHorizontalAngle(AngleOverDiameter(workOrder.TVCoupling.TOHA, diameter));
    coupling.SetHorizontalOffset(workOrder.TVCoupling.TOHO);
    coupling.SetVerticalAngle(AngleOverDiameter(workOrder.TVCoupling.TOVA, diameter));
    coupling.SetVerticalOffset(workOrder.TVCoupling.TOVO);
}

template <class TargetValuesFeetRecord>
void CopyFrom(Models::TargetValuesFeet& feet, const TargetValuesFeetRecord& workOrder) {
    feet.SetHorizontalFootM1(workOrder.TOHFM1);
    feet.SetHorizontalFootM2(workOrder.TOHFM2);
    feet.SetHorizontalFootS1(workOrder.TOHFS1);
    feet.SetHorizontalFootS2(workOrder.TOHFS2);
    feet.SetVerticalFootM1(workOrder.TOVFM1);
    feet.SetVerticalFootM2(workOrder.TOVFM2);
    feet.SetVerticalFootS1(workOrder.TOVFS1);
    feet.SetVerticalFootS2(workOrder.TOVFS2);
}

}  // namespace TargetValuesExtensions
}  // namespace ViewControllers
