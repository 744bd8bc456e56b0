#pragma once

#include <QList>

#include "core/model/AppModel.h"

// Fixed sets of view ids and the tests the screens make with them.
namespace ViewCollection {

using ViewId = AppModel::ViewId;

extern const QList<ViewId> SAMPLE_VIEWS;
extern const QList<ViewId> LINES_VIEWS;
extern const QList<ViewId> DISTANCE_VIEWS;
extern const QList<ViewId> MAIN_DIST_VIEWS;
extern const QList<ViewId> SECONDARY_DIST_VIEWS;
extern const QList<ViewId> TARGET_VALUE_MEASUREMENT_VIEWS;

bool isDistanceView(ViewId view);
bool isShaftRotatingView(ViewId view);
bool isSampleView(ViewId view);
bool isReview(ViewId view);
bool showReviewLines(ViewId view);
bool isAlignmentView(ViewId view);
bool isTargetValueMeasurementView(ViewId view);
bool HideSettingsButton(ViewId view);
// Screen width divided by screen height.
double screenRatio();

}  // namespace ViewCollection
