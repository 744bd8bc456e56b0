// The stationary machine type selector: the model, arrows, foot buttons and type button
// of the chosen type, a type the lists have no entry for, and the cycling button.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "tests/support/QtPrinters.h"
#include "zev/machine/MachineSelector.h"

namespace {

struct MachineTypes : ::testing::Test {
    MachineTypes() {
        MachineSelector::Parts p;
        for (int i = 0; i < MachineSelector::typeCount; ++i) {
            models.push_back(node());
            arrows.push_back(node());
            p.machines.append(models.back());
            p.arrowGroups[1].append(arrows.back());
        }
        for (size_t b = 0; b < p.fsButtons.size(); ++b) {
            buttons.push_back(node());
            p.fsButtons[b].button = buttons.back();
            for (int i = 0; i < MachineSelector::typeCount; ++i)
                p.fsButtons[b].positions.append(QVector3D(float(i), float(b), 0));
        }
        p.activemachine = 7;
        selector = std::make_unique<MachineSelector>(std::move(p));
    }
    platform::Node* node() {
        nodes.push_back(std::make_unique<platform::Node>(QStringLiteral("n")));
        return nodes.back().get();
    }
    // The one type whose model and arrows show; -1 for none or several.
    int shownType() const {
        int shown = -1;
        for (int i = 0; i < int(models.size()); ++i) {
            if (models[size_t(i)]->active() != arrows[size_t(i)]->active())
                return -2;
            if (models[size_t(i)]->active())
                shown = shown == -1 ? i : -1;
        }
        return shown;
    }
    // The type whose entry all four foot buttons stand at; -1 otherwise.
    int buttonsAt() const {
        const float x = buttons.front()->localPosition().x();
        for (size_t b = 0; b < buttons.size(); ++b)
            if (buttons[b]->localPosition() != QVector3D(x, float(b), 0))
                return -1;
        return int(x);
    }

    std::vector<std::unique_ptr<platform::Node>> nodes;
    std::vector<platform::Node*> models, arrows, buttons;
    std::unique_ptr<MachineSelector> selector;
};

TEST_F(MachineTypes, TheFirstFrameChoosesTheTypeItShows) {
    selector->Start();
    EXPECT_EQ(shownType(), 7);
    EXPECT_EQ(selector->currentMachine(), 7);
    EXPECT_EQ(selector->chosenButton(), 7);
    EXPECT_EQ(selector->CurrentMachineName(), "Pump");
}

TEST_F(MachineTypes, SelectingShowsTheTypeWithItsArrowsButtonsAndName) {
    struct Case {
        int index;
        int type;
        const char* name;
        bool logged;
    };
    const Case cases[] = {
        {7, 7, "Pump", false},           {-1, 0, "Ghost", true}, {12, 0, "Ghost", true},
        {3, 3, "LobeCompressor", false}, {8, 0, "Ghost", true},
    };
    selector->Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        platform::LogCapture log;
        selector->SelectMachine(c.index);
        EXPECT_EQ(shownType(), c.type);
        EXPECT_EQ(buttonsAt(), c.type);
        EXPECT_EQ(selector->chosenButton(), c.type);
        EXPECT_EQ(selector->currentMachine(), c.type);
        EXPECT_EQ(selector->CurrentMachineName(), c.name);
        EXPECT_EQ(log.contains(
                      QStringLiteral("No stationary machine type %1, taking Ghost").arg(c.index)),
                  c.logged);
    }
}

TEST_F(MachineTypes, TheCyclingButtonGoesOnFromItsOwnPlaceAndSelectsFully) {
    selector->Start();
    // After the last type the first; everything follows the cycled type.
    selector->SelectButtonOnClick();
    EXPECT_EQ(shownType(), 0);
    EXPECT_EQ(buttonsAt(), 0);
    EXPECT_EQ(selector->chosenButton(), 0);
    EXPECT_EQ(selector->currentMachine(), 0);
    // A type chosen by its button leaves the cycling place where it was.
    selector->SelectMachine(5);
    selector->SelectButtonOnClick();
    EXPECT_EQ(selector->currentMachine(), 1);
    EXPECT_EQ(shownType(), 1);
    EXPECT_EQ(buttonsAt(), 1);
}

// The horizontal scene gives the selector a model, six arrow groups and a place for each
// foot button per type; choosing a type shows its configuration arrows and stands the
// buttons over the middle of them.
TEST(MachineTypesInTheScene, EveryTypeHasItsArrowsAndButtonPlaces) {
    std::unique_ptr<platform::Node> root = platform::SceneLoader::load("vy_zev");
    ASSERT_NE(root, nullptr);
    MachineSelector selector(MachineSelector::Parts::FromScene(*root));
    const MachineSelector::Parts& p = selector.parts();
    EXPECT_EQ(p.activemachine, 7);
    ASSERT_EQ(p.machines.size(), MachineSelector::typeCount);
    for (const QList<MachineSelector::NodePtr>& groups : p.arrowGroups) {
        ASSERT_EQ(groups.size(), MachineSelector::typeCount);
        for (const MachineSelector::NodePtr& group : groups)
            EXPECT_NE(group, nullptr);
    }
    for (const MachineSelector::FsButton& fs : p.fsButtons) {
        ASSERT_NE(fs.button, nullptr);
        ASSERT_EQ(fs.positions.size(), MachineSelector::typeCount);
    }
    // Where an arrow runs between, at its height.
    const auto middle = [](const platform::Node* arrow) {
        const float length = arrow->properties().value("arrow").toMap().value("Length").toFloat();
        return (arrow->position() + arrow->transformPoint({length, 0, 0})) / 2;
    };
    selector.Start();
    for (int type : {2, 7, 0}) {
        SCOPED_TRACE(type);
        selector.SelectMachine(type);
        for (int i = 0; i < MachineSelector::typeCount; ++i)
            EXPECT_EQ(p.arrowGroups[0][i]->active(), i == type) << i;
        // Plain and turned side: the FS2-FS arrow and button, then the FS2-F ones.
        const std::pair<int, const char*> buttons[] = {
            {0, "FS2FS"}, {1, "FS2F"}, {2, "FS2FS"}, {3, "FS2F"}};
        for (const auto& [b, arrow] : buttons) {
            const platform::Node* group = p.arrowGroups[b < 2 ? 0 : 1][type];
            const platform::Node* a = group->find(QString::fromLatin1(arrow));
            ASSERT_NE(a, nullptr);
            const QVector3D over = p.fsButtons[size_t(b)].button->position() - middle(a);
            EXPECT_NEAR(over.x(), 0, 1e-3) << b;
            EXPECT_NEAR(over.z(), 0, 1e-3) << b;
            EXPECT_GT(over.y(), 0) << b;
        }
    }
}

}  // namespace
