#pragma once

#include "platform/Node.h"
#include "view/SceneOwner.h"
#include "zev/scenes/ZevScenes.h"

// The configuration screen: filled and shown once its scene has arrived, hidden as it leaves.
class ConfigurationController : public EnterExitSceneOwner<::ConfigurationScene> {
public:
    // The screen's two groups of dimension arrows, normal and flipped; null until the
    // screen has them.
    platform::Node* ConfigDistArrows = nullptr;
    platform::Node* ConfigDistArrowsFlipped = nullptr;

    // The target-value screens hide the dimension arrows while they show.
    void HideConfigArrows() {
        for (platform::Node* arrows : {ConfigDistArrows, ConfigDistArrowsFlipped})
            if (arrows)
                arrows->setActive(false);
    }
};
