#include "app/DistanceViews.h"

#include "calc/ZevMachineDimensionsModel.h"

class DistanceViews::Screen : public IInputScreen {
public:
    Screen(AppModel::ViewId id, std::function<void(float)> store)
        : id_(id), store_(std::move(store)) {}

    AppModel::ViewId InputViewId() const override { return id_; }
    bool EntersMils() const override { return false; }
    void StoreInModel(float mm) override { store_(mm); }

    ViewControllers::NumpadScreen Numpad() const {
        ViewControllers::NumpadScreen s;
        s.id = id_;
        s.distanceInput = true;
        s.MinValue = id_ == AppModel::ViewId::S2_M ? 10 : -9999;
        s.MaxValue = 9999;
        return s;
    }

private:
    AppModel::ViewId id_;
    std::function<void(float)> store_;
};

DistanceViews::DistanceViews(AppModel* model, ZevMachineDimensionsModel* dims, QObject* parent)
    : QObject(parent), model_(model) {
    using V = AppModel::ViewId;
    const auto add = [this](V id, std::function<void(float)> store) {
        screens_.insert(id, std::make_shared<Screen>(id, std::move(store)));
    };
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
    for (int k = 0; k < 5; ++k)
        add(multiFeet[k], [dims, k](float mm) { dims->SetMultiFeet(k + 1, mm); });
}

DistanceViews::~DistanceViews() = default;

IInputScreen* DistanceViews::GetActiveInputScreen() {
    return screens_.value(model_->activeView()).get();
}

std::optional<ViewControllers::NumpadScreen> DistanceViews::ActiveNumpadScreen() const {
    const auto screen = screens_.value(model_->activeView());
    if (!screen)
        return std::nullopt;
    return screen->Numpad();
}
