#include "view/Overlay.h"

#include <QQmlEngine>

namespace {
Overlay* gOverlay = nullptr;
}

Overlay::Overlay(AppModel* model, std::unique_ptr<ViewControllers::NumpadController> numpad,
                 QObject* parent)
    : QObject(parent),
      numpad_(std::move(numpad)),
      // No platform keyboard on a desktop: the app's own field answers.
      nativeKeyboard_(nullptr, &textField_),
      confirmRemeasure_(model, &dimmer_),
      confirmReset_(model, &dimmer_),
      confirmShims_(model, &dimmer_),
      settings_(model, &dimmer_),
      softGuideRight_(model, &dimmer_),
      targetValues_(model, &dimmer_),
      couplingSelect_(model, &dimmer_),
      requestLocation_(model, &dimmer_),
      failedSweep_(model, &dimmer_),
      lowBattery_(model, &dimmer_),
      unitSystemChoice_(model, &dimmer_) {
    gOverlay = this;
}

Overlay::~Overlay() {
    if (gOverlay == this)
        gOverlay = nullptr;
}

Overlay* Overlay::instance() {
    return gOverlay;
}

Overlay* Overlay::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(gOverlay, QQmlEngine::CppOwnership);
    return gOverlay;
}

void Overlay::Start() {
    if (numpad_)
        numpad_->Start();
    for (Popup* p : std::initializer_list<Popup*>{
             &confirmRemeasure_, &confirmReset_, &confirmShims_, &settings_, &softGuideRight_,
             &targetValues_, &couplingSelect_, &requestLocation_, &failedSweep_, &lowBattery_,
             &unitSystemChoice_})
        p->Start();
}
