#include "core/dispatch/AppScene.h"

AppScene::AppScene(const QString& sceneName, MachineDimensionsModel* dimensions) {
    ContextConfiguration::SetCurrentScene(sceneName);
    context.Model = &model;
    context.Controller = &controller;
    controller.MachineDimensions = dimensions;
    model.targetValuesFeet = &targetValuesFeet;
    model.targetValuesCoupling = &targetValuesCoupling;
}

void AppScene::Start() {
    // The preference observer (made by the Context) must listen before the model
    // loads the preferences, so the loaded values are written back.
    context.Create();
    model.Create();
    controller.Create();
    controller.Start();
    context.Start();
}
