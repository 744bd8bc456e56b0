/*
 * Defines the view id lists and answers membership questions about them. Most tests are a plain
 * search in one list, and some build on another test, so editing a list can change several
 * answers. The lists are namespace-scope objects built at start-up, and initializers of globals in
 * other source files cannot count on them being ready.
 */
#include "view/ViewCollection.h"

#include "view/ScreenGeometry.h"

namespace ViewCollection {

const QList<ViewId> SAMPLE_VIEWS = {ViewId::DIALS12_OCLOCK, ViewId::DIALS3_OCLOCK,
                                    ViewId::DIALS9_OCLOCK};
const QList<ViewId> LINES_VIEWS = {ViewId::START, ViewId::REVIEW};
// The base list for distance views: the main, secondary and target value lists below hold only ids
// that also appear here. SS, SS2M, BOLTS, MOTOR_DIAMETER and the MultiFeet ids are in none of
// those three. An id added here also counts as shaft rotating and hides the settings button.
const QList<ViewId> DISTANCE_VIEWS = {ViewId::FS2_F,      ViewId::FS2_FS,
                                      ViewId::M2_F,       ViewId::TOHA,
                                      ViewId::TOHO,       ViewId::TOVA,
                                      ViewId::TOVO,       ViewId::C2_M,
                                      ViewId::S2_M,       ViewId::SS,
                                      ViewId::SS2M,       ViewId::F2_F,
                                      ViewId::TOVF1_M,    ViewId::TOVF2_M,
                                      ViewId::TOVF1_S,    ViewId::TOVF2_S,
                                      ViewId::TOHF1_M,    ViewId::TOHF2_M,
                                      ViewId::TOHF1_S,    ViewId::TOHF2_S,
                                      ViewId::BOLTS,      ViewId::MOTOR_DIAMETER,
                                      ViewId::MultiFeet1, ViewId::MultiFeet2,
                                      ViewId::MultiFeet3, ViewId::MultiFeet4,
                                      ViewId::MultiFeet5};
const QList<ViewId> MAIN_DIST_VIEWS = {ViewId::M2_F, ViewId::C2_M, ViewId::S2_M, ViewId::F2_F};
const QList<ViewId> SECONDARY_DIST_VIEWS = {ViewId::FS2_F, ViewId::FS2_FS};
const QList<ViewId> TARGET_VALUE_MEASUREMENT_VIEWS = {
    ViewId::TOHA,    ViewId::TOHO,    ViewId::TOVA,    ViewId::TOVO,
    ViewId::TOVF1_M, ViewId::TOVF2_M, ViewId::TOVF1_S, ViewId::TOVF2_S,
    ViewId::TOHF1_M, ViewId::TOHF2_M, ViewId::TOHF1_S, ViewId::TOHF2_S};

bool isDistanceView(ViewId view) {
    return DISTANCE_VIEWS.contains(view);
}

bool isShaftRotatingView(ViewId view) {
    // The same set as the distance views; the separate name lets callers ask their own question.
    return isDistanceView(view);
}

bool isSampleView(ViewId view) {
    return SAMPLE_VIEWS.contains(view);
}

bool isReview(ViewId view) {
    return LINES_VIEWS.contains(view);
}

bool showReviewLines(ViewId view) {
    return isReview(view);
}

bool isAlignmentView(ViewId view) {
    return view == ViewId::ALIGNMENT;
}

bool isTargetValueMeasurementView(ViewId view) {
    return TARGET_VALUE_MEASUREMENT_VIEWS.contains(view);
}

bool HideSettingsButton(ViewId view) {
    // The views besides the distance views that hide the button, including all three of
    // SAMPLE_VIEWS, repeated by hand. A view in neither group, such as START, REVIEW or ALIGNMENT,
    // keeps the button.
    static const QList<ViewId> others = {
        ViewId::UNDEFINED,       ViewId::TOLERANCE,        ViewId::DIALS9_OCLOCK,
        ViewId::DIALS12_OCLOCK,  ViewId::DIALS3_OCLOCK,    ViewId::SOFTFOOT,
        ViewId::FEET_LOCK_SHIMS, ViewId::FEET_LOCK_ADJUST, ViewId::SOFT_FOOT1,
        ViewId::SOFT_FOOT2,      ViewId::SOFT_FOOT3,       ViewId::SOFT_FOOT4};
    return isDistanceView(view) || others.contains(view);
}

double screenRatio() {
    return ScreenGeometry::Ratio();
}

}  // namespace ViewCollection
