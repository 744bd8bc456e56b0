/*
 * Answers which inputs the calculations read: the object installed with setCurrent(), else a
 * built-in store created on first use and replaced on a static reset.
 */
#include "calc/ResultInputs.h"

#include <memory>

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "platform/Statics.h"

ResultInputsStore::ResultInputsStore()
    : coupling(new Models::TargetValuesCoupling), feet(new Models::TargetValuesFeet) {}

// Defined here because the header only forward-declares both types, and delete needs them
// complete.
ResultInputsStore::~ResultInputsStore() {
    delete coupling;
    delete feet;
}

namespace {

struct Registry {
    std::unique_ptr<ResultInputsStore> store = std::make_unique<ResultInputsStore>();
    ResultInputs* current = nullptr;
};

Registry& registry() {
    static Registry r = [] {
        platform::registerStaticReset([] {
            // Destroys the old store, so a reference from store() must not be kept across a reset.
            registry().store = std::make_unique<ResultInputsStore>();
            registry().current = nullptr;
        });
        return Registry{};
    }();
    return r;
}

}  // namespace

ResultInputs& ResultInputs::current() {
    Registry& r = registry();
    return r.current ? *r.current : *r.store;
}

void ResultInputs::setCurrent(ResultInputs* inputs) {
    registry().current = inputs;
}

ResultInputsStore& ResultInputs::store() {
    return *registry().store;
}
