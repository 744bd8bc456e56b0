#pragma once

// Stand-ins for the neighbours the core composes with: navigators, the scene
// orchestrator, the view registry and the packaged method descriptions.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include "core/config/MethodDescriptions.h"
#include "core/dispatch/ActionResult.h"
#include "core/dispatch/Actions.h"
#include "core/dispatch/AppScene.h"
#include "core/dispatch/ContextConfiguration.h"
#include "core/navigators/INavigator.h"
#include "core/ports/IGUIController.h"
#include "core/ports/IViewController.h"
#include "platform/Preferences.h"

// Readable test output for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace fakes {

using Handler = std::function<ActionResult(const QVariant&)>;

// A navigator whose table is given entry by entry; it notes when its table is
// built and when it is handed the dimension model.
class Navigator : public INavigator {
public:
    explicit Navigator(QString name, QStringList* journal = nullptr)
        : name_(std::move(name)), journal_(journal) {}

    Navigator& on(Actions::ID id, Handler handler,
                  std::shared_ptr<const CommandTable> nested = nullptr) {
        table_[id] = Actions{std::move(handler), std::move(nested)};
        return *this;
    }

    CommandTable GetNavigator() override {
        note(name_ + QStringLiteral(" table"));
        return table_;
    }

    void SetMachineDimensions(MachineDimensionsModel* model) override {
        note(name_ + (model ? QStringLiteral(" dimensions") : QStringLiteral(" no dimensions")));
    }

private:
    void note(const QString& line) {
        if (journal_)
            journal_->append(line);
    }

    QString name_;
    QStringList* journal_;
    CommandTable table_;
};

// One entry of a fake navigator's table.
struct Entry {
    Actions::ID id;
    Handler handler;
    std::shared_ptr<const CommandTable> nested = nullptr;
};
using Entries = std::vector<Entry>;

// Registers a fake navigator with these entries as the shared table ("global"), or
// as the table of one workflow scene (named after it: "zev" for "vy_zev"). Each
// scene started afterwards gets a navigator of its own, as with the real ones;
// with a journal it notes its table and dimension model there.
inline void RegisterGlobalNavigator(Entries entries, QStringList* journal = nullptr) {
    ContextConfiguration::RegisterGlobalNavigator([entries = std::move(entries), journal] {
        auto nav = std::make_shared<Navigator>(QStringLiteral("global"), journal);
        for (const Entry& e : entries)
            nav->on(e.id, e.handler, e.nested);
        return nav;
    });
}

inline void RegisterApplicationNavigator(const QString& sceneName, Entries entries,
                                         QStringList* journal = nullptr) {
    ContextConfiguration::RegisterApplicationNavigator(
        sceneName, [name = sceneName.mid(3), entries = std::move(entries), journal] {
            auto nav = std::make_shared<Navigator>(name, journal);
            for (const Entry& e : entries)
                nav->on(e.id, e.handler, e.nested);
            return nav;
        });
}

// A handler that notes its name and data text and ends the chain.
inline Handler noting(QStringList* journal, const QString& name) {
    return [journal, name](const QVariant& data) {
        journal->append(data.isValid() ? name + QLatin1Char(' ') + data.toString() : name);
        return ActionResult::VOID;
    };
}

// A handler that notes its name and hands on the next command.
inline Handler chaining(QStringList* journal, const QString& name, Actions::ID next,
                        QVariant nextData = {}) {
    return [journal, name, next, nextData](const QVariant&) {
        journal->append(name);
        return ActionResult{next, nextData};
    };
}

class GuiController : public IGUIController {
public:
    explicit GuiController(QStringList* journal) : journal_(journal) {}

    void HandleTransition(QObject* sender, ScenePtr activeScene) override {
        const bool nullScene = dynamic_cast<NullScene*>(activeScene.get()) != nullptr;
        journal_->append(
            QStringLiteral("HandleTransition from %1 with %2")
                .arg(QString::fromLatin1(sender->metaObject()->className()),
                     nullScene ? QStringLiteral("NullScene") : QStringLiteral("a scene")));
        scenes.push_back(activeScene);
    }

    std::vector<ScenePtr> scenes;

private:
    QStringList* journal_;
};

class ViewRegistry : public QObject, public IViewController {
public:
    IAppScreen* GetScreen(AppModel::ViewId) override { return nullptr; }
    IAppScreen* GetActive() override { return nullptr; }
    IAppScreen* GetPrevious() override { return nullptr; }
    void changeToView(AppModel::ViewId) override {}
};

// Method descriptions without packaged assets: one object per path, as packaged
// assets are, and a count of the loads of each path.
class Methods {
public:
    Methods() {
        using T = MeasurementMethod::MethodType;
        add(QStringLiteral("XPress"), T::XPRESS, true, true);
        add(QStringLiteral("TriPoint"), T::TRIPOINT, true, true);
        add(QStringLiteral("ClockWithInclinometers"), T::CLOCK_INCL, false, true);
        add(QStringLiteral("ClockBasic"), T::CLOCK_NO_INCL, false, false);
        add(QStringLiteral("Multipoint"), T::MULTIPOINT, true, true);
        add(QStringLiteral("MultipointXPress"), T::MULTIPOINTXPRESS, true, true);
        add(QStringLiteral("Sweep"), T::SWEEP, true, true);
        add(QStringLiteral("SweepXPress"), T::SWEEPXPRESS, true, true);
        add(QStringLiteral("ClockBasicVertical"), T::CLOCK_NO_INCL, false, false);
        MethodDescriptions::SetLoader([this](const QString& path) {
            ++loads[path];
            return byPath.value(path);
        });
    }
    ~Methods() { MethodDescriptions::SetLoader(nullptr); }

    MethodPtr get(const QString& name) const {
        return byPath.value(QStringLiteral("MeasurmentMethods/") + name);
    }

    QHash<QString, MethodPtr> byPath;
    QHash<QString, int> loads;

private:
    void add(const QString& name, MeasurementMethod::MethodType type, bool calculations,
             bool guiding) {
        auto method = std::make_shared<MeasurementMethod>();
        method->Type = type;
        method->UseInclinometersForCalculations = calculations;
        method->UseInclinometersForGuiding = guiding;
        byPath.insert(QStringLiteral("MeasurmentMethods/") + name, method);
    }
};

// A preference store that notes every write.
class JournalPreferences : public platform::MemoryPreferences {
public:
    explicit JournalPreferences(QStringList* journal) : journal_(journal) {}
    void SetInt(const QString& key, int value) override {
        journal_->append(QStringLiteral("pref %1=%2").arg(key).arg(value));
        MemoryPreferences::SetInt(key, value);
    }
    void SetString(const QString& key, const QString& value) override {
        journal_->append(QStringLiteral("pref %1=\"%2\"").arg(key, value));
        MemoryPreferences::SetString(key, value);
    }

private:
    QStringList* journal_;
};

// A started horizontal scene with a stand-in orchestrator and view registry; the
// navigators registered before it make its tables.
struct RunningScene {
    RunningScene() {
        scene.context.SetGUIController(&gui);
        scene.context.SetViews(&views);
        scene.Start();
    }

    QStringList journal;
    GuiController gui{&journal};
    ViewRegistry views;
    AppScene scene{QStringLiteral("vy_zev")};
};

}  // namespace fakes
