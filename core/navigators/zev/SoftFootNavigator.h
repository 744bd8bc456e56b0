#pragma once

#include <QList>
#include <QVariant>

#include "core/dispatch/ActionResult.h"
#include "core/model/AppModel.h"
#include "core/navigators/INavigator.h"

// The soft-foot check of the horizontal workflow: the four feet of the movable
// machine are measured one after the other, each on its own view and viewpoint of
// the soft-foot scene, then the overview shows them all; one foot may be revisited.
class SoftFootNavigator : public INavigator {
public:
    SoftFootNavigator();

    CommandTable GetNavigator() override;

    ActionResult SoftFootStart(const QVariant& data);
    ActionResult SoftFootValueConfirm(const QVariant& data);
    ActionResult SoftFootRemeasure(const QVariant& data);
    ActionResult SoftFootAbort(const QVariant& data);
    // data: the foot number 1 to 4 as decimal text (or a whole number).
    ActionResult SoftFootRevisit(const QVariant& data);
    ActionResult SoftFootExit(const QVariant& data);

    // Empties the detector queues and the running extremes for a new foot; a foot 1
    // to 4 also loses its value, which is kept as RevisitedFootOldValue.
    void ClearFootData(int foot);
    // Overview again, no foot measured.
    void SoftFootValueReset();

    // The views by foot number: 0 the overview, 1 to 4 the feet.
    QList<AppModel::ViewId> Feet;
};
