/*
 * Starts a workflow scene on the real navigators and records what they ask of their surroundings,
 * so tests can compare plain strings. Workflow owns the fakes and the AppScene: a command sent
 * with Do goes through Context to the navigators, which find their scenes in Orchestrator and
 * their input screens in Views. Camera moves and screen calls end up as lines in one shared
 * journal, in the order they happen, while state() reads the active view and scene from the model.
 * The fakes hold plain pointers to that journal, and everything must be registered before the
 * scene starts.
 */
#pragma once

// A running workflow scene with the real navigators and stand-ins for what they
// reach above the core: the orchestrator's scenes, the view registry's input
// screens and the workflow screens.

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/diz/DizMachineDimensionsModel.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/NullScene.h"
#include "core/ports/IGUIController.h"
#include "core/ports/IGUIScenes.h"
#include "core/ports/IInputScreen.h"
#include "core/ports/IViewController.h"
#include "core/ports/IWorkflowScreens.h"
#include "tests/core/CoreFakes.h"
#include "tests/support/AllNavigators.h"

namespace navfakes {

using ViewId = AppModel::ViewId;
using Kind = IGUIScenes::Scene;
using Viewpoint = IGUIScenes::Viewpoint;

// A value without an enum key gives an empty string, since valueToKey returns null for it.
inline QString nameOf(ViewId view) {
    return QString::fromLatin1(QMetaEnum::fromType<ViewId>().valueToKey(static_cast<int>(view)));
}

// A scene of one kind that notes the camera moves asked of it.
class FakeScene : public NullScene {
public:
    FakeScene(QString name, Kind kind, QStringList* journal)
        : name(std::move(name)), kind(kind), journal_(journal) {}

    PerspectivePtr GetPerspectiveAtIndex(int index) override {
        return index >= 0 && index < perspectives.size() ? perspectives[index] : nullptr;
    }
    QList<PerspectivePtr> GetPerspectives() override { return perspectives; }
    void GoToNextPerspective() override {
        journal_->append(name + QStringLiteral(" camera: next"));
    }
    void GoToPerspective(PerspectivePtr perspective) override {
        // Names are looked up by the perspective's address, so null or a perspective of another
        // scene is noted as "?".
        journal_->append(name + QStringLiteral(" camera: ") +
                         perspectiveNames.value(perspective.get(), QStringLiteral("?")));
    }

    // The order of calls fixes the indices that GetPerspectiveAtIndex answers to. The list shares
    // ownership, which keeps the address used as the name's key valid.
    PerspectivePtr addPerspective(const QString& perspectiveName) {
        auto p = std::make_shared<Perspective>();
        perspectives.append(p);
        perspectiveNames.insert(p.get(), perspectiveName);
        return p;
    }

    const QString name;
    const Kind kind;
    QList<PerspectivePtr> perspectives;
    QHash<const Perspective*, QString> perspectiveNames;

private:
    QStringList* journal_;
};

// A workflow's orchestrator with one scene per kind it has; a scene of the same
// type counts as that kind.
class Orchestrator : public IGUIController, public IGUIScenes {
public:
    Orchestrator(std::initializer_list<std::pair<Kind, const char*>> kinds, QStringList* journal) {
        for (const auto& [kind, name] : kinds)
            scenes[kind] = std::make_shared<FakeScene>(QString::fromLatin1(name), kind, journal);
        if (const auto measurement = scene(Kind::Measurement)) {
            // Index 0 of the measurement scene has no viewpoint, so it can be reached by index or
            // by stepping but not through GetPerspective. The two foot viewpoints are indices 1
            // and 2.
            measurement->addPerspective(QStringLiteral("StationaryToMovable"));
            viewpoints[Viewpoint::FootStationaryToFoot] =
                measurement->addPerspective(QStringLiteral("FootStationaryToFoot"));
            viewpoints[Viewpoint::FootStationaryToFootStationary] =
                measurement->addPerspective(QStringLiteral("FootStationaryToFootStationary"));
        }
        if (const auto softfoot = scene(Kind::Softfoot)) {
            // Feet 1 to 4 take the indices 0 to 3, which leaves index 4 for the overview.
            for (int foot = 1; foot <= 4; ++foot)
                softfoot->addPerspective(QStringLiteral("Softfoot%1").arg(foot));
            viewpoints[Viewpoint::SoftfootOverView] =
                softfoot->addPerspective(QStringLiteral("SoftfootOverView"));
        }
    }

    static std::unique_ptr<Orchestrator> horizontal(QStringList* journal) {
        return std::make_unique<Orchestrator>(
            std::initializer_list<std::pair<Kind, const char*>>{
                {Kind::Review, "Review"},
                {Kind::Softfoot, "Softfoot"},
                {Kind::Measurement, "Measurement"},
                {Kind::Sample, "Sample"},
                {Kind::FeetLockAlignment, "FeetLockAlignment"},
                {Kind::FeetlockShims, "FeetlockShims"},
                {Kind::Shims, "Shims"},
                {Kind::Alignment, "Alignment"},
                {Kind::Result, "Result"},
                {Kind::TargetValuesFeet, "TargetValuesFeet"},
                {Kind::TargetValuesCoupling, "TargetValuesCoupling"},
                {Kind::PdfReport, "PdfReport"},
                {Kind::Configuration, "Configuration"},
                {Kind::MachineList, "MachineList"},
            },
            journal);
    }

    // Kinds left out here, such as Review and Softfoot, give a null scene, and the softfoot
    // viewpoint is then missing as well.
    static std::unique_ptr<Orchestrator> vertical(QStringList* journal) {
        return std::make_unique<Orchestrator>(
            std::initializer_list<std::pair<Kind, const char*>>{
                {Kind::Measurement, "Measurement"},
                {Kind::Shims, "Shims"},
                {Kind::Alignment, "Alignment"},
                {Kind::PdfReport, "PdfReport"},
            },
            journal);
    }

    // Transitions are dropped without a journal line, so tests see a scene change through the
    // model's active scene.
    void HandleTransition(QObject*, ScenePtr) override {}

    ScenePtr GetScene(Kind kind) const override { return scene(kind); }
    PerspectivePtr GetPerspective(Viewpoint viewpoint) const override {
        const auto it = viewpoints.find(viewpoint);
        return it == viewpoints.end() ? nullptr : it->second;
    }
    bool IsSceneOf(const IScene& s, Kind kind) const override {
        const auto* fake = dynamic_cast<const FakeScene*>(&s);
        // A scene that is no FakeScene matches no kind at all.
        return fake && fake->kind == kind;
    }

    std::shared_ptr<FakeScene> scene(Kind kind) const {
        // Uses find because operator[] would add a null entry for a kind the workflow lacks; the
        // constructor relies on that null to skip the perspectives of absent scenes.
        const auto it = scenes.find(kind);
        return it == scenes.end() ? nullptr : it->second;
    }

    std::map<Kind, std::shared_ptr<FakeScene>> scenes;
    std::map<Viewpoint, PerspectivePtr> viewpoints;
};

// An input view's descriptor whose setter stores into a given function.
class InputScreen : public IInputScreen {
public:
    InputScreen(ViewId view, bool mils, std::function<void(float)> setter)
        : view_(view), mils_(mils), setter_(std::move(setter)) {}
    ViewId InputViewId() const override { return view_; }
    bool EntersMils() const override { return mils_; }
    // An empty std::function would throw here, so each view added needs a setter that can be
    // called.
    void StoreInModel(float value) override { setter_(value); }

private:
    ViewId view_;
    bool mils_;
    std::function<void(float)> setter_;
};

// A view registry with input screens for some views.
class Views : public fakes::ViewRegistry {
public:
    // Looked up afresh from the model's active view on each call, so the answer follows view
    // changes. It is null when no model is installed or the view takes no input. The map keeps
    // ownership of the screen returned.
    IInputScreen* GetActiveInputScreen() override {
        const AppModel* model = Context::GetModel();
        const auto it = model ? inputs.find(model->activeView()) : inputs.end();
        return it == inputs.end() ? nullptr : it->second.get();
    }

    void add(ViewId view, std::function<void(float)> setter, bool mils = false) {
        // Adding a view again destroys its earlier screen, so a pointer obtained before that must
        // not be used any more.
        inputs[view] = std::make_unique<InputScreen>(view, mils, std::move(setter));
    }

    std::map<ViewId, std::unique_ptr<InputScreen>> inputs;
};

// The workflow screens above the core: each call is noted.
class Screens : public IWorkflowScreens {
public:
    // The naming function is passed in because Workflow, which defines it, is declared further
    // down.
    Screens(QStringList* journal, QString (*sceneName)(const ScenePtr&))
        : journal_(journal), sceneName_(sceneName) {}
    void ClearMultiPointMeasurements() override {
        journal_->append(QStringLiteral("screens: multipoint list cleared"));
    }
    void OpenMultipleFeetResult() override {
        journal_->append(QStringLiteral("screens: multiple-feet result"));
    }
    void ShowMachineModel(int i) override {
        journal_->append(QStringLiteral("screens: machine model %1").arg(i));
    }
    void SetConfigurationReturnScene(ScenePtr s) override {
        journal_->append(QStringLiteral("screens: configuration returns to ") + sceneName_(s));
    }
    void SetMachineListReturnScene(ScenePtr s) override {
        journal_->append(QStringLiteral("screens: machine list returns to ") + sceneName_(s));
    }

private:
    QStringList* journal_;
    QString (*sceneName_)(const ScenePtr&);
};

}  // namespace navfakes

// A started workflow scene ("vy_zev" or "vy_diz") with the real command tables.
class Workflow {
public:
    using ViewId = AppModel::ViewId;
    using Kind = IGUIScenes::Scene;

    explicit Workflow(const QString& workflowScene) : scene(workflowScene) {
        // Any name other than "vy_diz" gets the horizontal set of scenes and dimensions.
        const bool vertical = workflowScene == QLatin1String("vy_diz");
        orchestrator = vertical ? navfakes::Orchestrator::vertical(&journal)
                                : navfakes::Orchestrator::horizontal(&journal);
        // Navigators, screens, orchestrator, views, dimensions and target values are all in place
        // before Start, so whatever the start dispatches or looks up finds them.
        Navigators::RegisterAll();
        scene.context.SetWorkflowScreens(&screens);
        scene.context.SetGUIController(orchestrator.get());
        scene.context.SetGUIScenes(orchestrator.get());
        scene.context.SetViews(&views);
        // The casts give both branches one type; pointers to two different derived classes have no
        // common type for the conditional operator.
        scene.controller.MachineDimensions = vertical ? static_cast<MachineDimensionsModel*>(&diz)
                                                      : static_cast<MachineDimensionsModel*>(&zev);
        scene.model.targetValuesCoupling = &coupling;
        scene.model.targetValuesFeet = &feet;
        scene.Start();
        // Removes whatever the start noted, so a test's journal begins with its own first command.
        journal.clear();
    }

    AppModel& model() { return scene.model; }

    void Do(Actions::ID id, const QVariant& data = {}) { Context::DoAction(id, data); }
    void ChangeView(ViewId view) { Do(Actions::ID::changeView, CommandData::FromView(view)); }
    // For a kind the workflow lacks, sceneOf gives null and that null goes into the command; a
    // vertical test has just Measurement, Shims, Alignment and PdfReport to go to.
    void GoTo(Kind kind) { Do(Actions::ID::GoToScene, CommandData::FromScene(sceneOf(kind))); }

    ScenePtr sceneOf(Kind kind) const { return orchestrator->scene(kind); }

    // The active scene's name, "-" for any scene not of the orchestrator.
    static QString sceneName(const ScenePtr& s) {
        // The cast of a null pointer is null, so a missing scene also reads "-". The function is
        // static so that Screens can hold it as a plain function pointer.
        const auto* fake = dynamic_cast<const navfakes::FakeScene*>(s.get());
        return fake ? fake->name : QStringLiteral("-");
    }
    QString activeScene() const { return sceneName(scene.model.activeScene()); }

    // "VIEW scene" after the step.
    QString state() const {
        return navfakes::nameOf(scene.model.activeView()) + u' ' + activeScene();
    }

    // The states after each of `steps` dispatches of the command (NextView unless told).
    QStringList steps(int count, Actions::ID id = Actions::ID::NextView) {
        // The state before the first dispatch is not included: three steps give three entries, and
        // a count of 0 gives an empty list.
        QStringList states;
        for (int i = 0; i < count; ++i) {
            Do(id);
            states.append(state());
        }
        return states;
    }

    // Dispatches NextView until the view is START again (at most 40 steps).
    QStringList walkToStart() {
        QStringList states;
        // The command is sent before the view is checked, so a walk that begins at START does not
        // end at once. START is the last entry of a completed walk; the limit keeps a navigation
        // loop that never gets there from hanging the test.
        for (int i = 0; i < 40; ++i) {
            Do(Actions::ID::NextView);
            states.append(state());
            if (scene.model.activeView() == ViewId::START)
                break;
        }
        return states;
    }

    // Declared first so that it is built before the fakes that take its address and destroyed
    // after them.
    QStringList journal;
    navfakes::Screens screens{&journal, &Workflow::sceneName};
    fakes::Methods methods;
    std::unique_ptr<navfakes::Orchestrator> orchestrator;
    navfakes::Views views;
    ZevMachineDimensionsModel zev;
    DizMachineDimensionsModel diz;
    Models::TargetValuesCoupling coupling;
    Models::TargetValuesFeet feet;
    // Declared last so that it is destroyed first, while the screens, orchestrator, views,
    // dimensions and target values it points to still exist.
    AppScene scene;
};
