/*
 * Recomputes the visibility of the boxes from each view id it is given, so a view outside the list
 * hides them.
 */
#include "diz/widgets/ValueSigns.h"

namespace DIZ::Widgets {

void ValueSigns::EvalActiveView(AppModel::ViewId viewId) {
    using V = AppModel::ViewId;
    static const QList<V> views = {V::START,          V::REVIEW,        V::DIALS9_OCLOCK,
                                   V::DIALS12_OCLOCK, V::DIALS3_OCLOCK, V::ALIGNMENT};
    setBoxesVisible(views.contains(viewId));
}

}  // namespace DIZ::Widgets
