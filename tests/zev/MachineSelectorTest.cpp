// The stationary machine type selector: the model, arrows, foot buttons and type button
// of the chosen type, a type the lists have no entry for, and the cycling button.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Log.h"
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

}  // namespace
