/*
 * Maps each machine-distance view to a descriptor that gives its limits and a function storing a
 * confirmed value in the dimension model. The constructor fills the map once. Lookups go by a
 * given view or by the model's active one, and yield null, or no value, for a view not in the map.
 */
#include "app/DistanceViews.h"

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "view/AppScreen.h"

// The descriptor of one machine-distance view. Its camera target is left empty,
// so the scene's own moves keep framing it; being an entry view, it gives the
// camera the off-axis projection that leaves room for the keypad.
class DistanceViews::Screen : public DistanceInputScreen {
public:
    Screen(AppModel::ViewId id, std::function<void(float)> store)
        : DistanceInputScreen(id, nullptr) {
        SetInModel = std::move(store);
    }

    // The limits are read anew at each call and copied out, so the result holds no pointer to the
    // screen.
    ViewControllers::NumpadScreen Numpad() const {
        ViewControllers::NumpadScreen s;
        s.id = id;
        s.distanceInput = true;
        s.MinValue = MinValue();
        s.MaxValue = MaxValue();
        return s;
    }
};

DistanceViews::DistanceViews(AppModel* model, ZevMachineDimensionsModel* dims, QObject* parent)
    : QObject(parent), model_(model) {
    using V = AppModel::ViewId;
    const auto add = [this](V id, std::function<void(float)> store) {
        screens_.insert(id, std::make_shared<Screen>(id, std::move(store)));
    };
    // The stores capture dims as a bare pointer, so the dimension model must outlive their use.
    add(V::S2_M, [dims](float mm) { dims->SetS2M(mm); });
    add(V::C2_M, [dims](float mm) { dims->SetC2M(mm); });
    add(V::M2_F, [dims](float mm) { dims->SetM2F(mm); });
    add(V::F2_F, [dims](float mm) { dims->SetF2F(mm); });
    add(V::SS, [dims](float mm) { dims->SetSS(mm); });
    add(V::SS2M, [dims](float mm) { dims->SetSS2M(mm); });
    add(V::FS2_FS, [dims](float mm) { dims->SetFs2Fs(mm); });
    add(V::FS2_F, [dims](float mm) { dims->SetFs2F(mm); });
    const V multiFeet[] = {V::MultiFeet1, V::MultiFeet2, V::MultiFeet3, V::MultiFeet4,
                           V::MultiFeet5};
    // The array counts from 0 and SetMultiFeet from 1: k = 0 ties MultiFeet1 to SetMultiFeet(1,
    // mm). k is captured by value, as it is gone once the loop ends.
    for (int k = 0; k < 5; ++k)
        add(multiFeet[k], [dims, k](float mm) { dims->SetMultiFeet(k + 1, mm); });
}

DistanceViews::~DistanceViews() = default;

// value() gives an empty shared_ptr for an unknown view, hence null; a found screen stays owned by
// the map.
AppScreen* DistanceViews::GetScreen(AppModel::ViewId view) {
    return screens_.value(view).get();
}

AppScreen* DistanceViews::GetActive() {
    return GetScreen(model_->activeView());
}

IInputScreen* DistanceViews::GetActiveInputScreen() {
    return screens_.value(model_->activeView()).get();
}

std::optional<ViewControllers::NumpadScreen> DistanceViews::ActiveNumpadScreen() const {
    const auto screen = screens_.value(model_->activeView());
    if (!screen)
        return std::nullopt;
    return screen->Numpad();
}
