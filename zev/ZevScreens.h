#pragma once

#include "view/zev/ZevGUIController.h"
#include "zev/AlignmentController.h"
#include "zev/ConfigurationController.h"
#include "zev/FeetLockAlignmentController.h"
#include "zev/FeetLockShimsView.h"
#include "zev/ResultViewController.h"
#include "zev/ReviewController.h"
#include "zev/SampleViewController.h"
#include "zev/ShimsController.h"
#include "zev/SoftFootController.h"
#include "zev/TargetValuesCoupling.h"
#include "zev/TargetValuesFeet.h"
#include "zev/TolerancePanel.h"

// The horizontal workflow's screen controllers, as the scene composition holds them.
struct ZevScreens {
    ReviewController review;
    SoftFootController softFoot;
    SampleViewController sample;
    FeetLockAlignmentController feetLockAlignment;
    ResultViewController result;
    ZEV::ShimsController shims;
    ZEV::AlignmentController alignment;
    FeetLockShimsView feetLockShims;
    TargetValues::TargetValuesFeet targetValuesFeet;
    TargetValues::TargetValuesCoupling targetValuesCoupling;
    ConfigurationController configuration;
    TolerancePanel tolerance;

    // Hands the orchestrator its references to the screens.
    void Attach(ViewControllers::ZEV::GUIController& gui) {
        gui.ReviewController = &review;
        gui.SoftfootController = &softFoot;
        gui.SampleController = &sample;
        gui.FeetLockAlignmentController = &feetLockAlignment;
        gui._resultViewController = &result;
        gui.ShimsController = &shims;
        gui.AlignmentController = &alignment;
        gui.FeetlockShimsController = &feetLockShims;
        gui._targetValuesFeetController = &targetValuesFeet;
        gui._targetValuesCouplingController = &targetValuesCoupling;
        gui.ConfigurationController = &configuration;
        gui.TolerancePanel = &tolerance;
    }
};
