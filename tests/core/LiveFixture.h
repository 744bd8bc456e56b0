#pragma once

// A running horizontal scene for the live calculations: the model installed
// through its Context with the live filter fed by its unit records, as the
// composition brings it up. Readings enter through the unit records; the raw
// sample queues, which unit communication keeps, are filled alongside.

#include <memory>

#include "calc/MeasurementMethod.h"
#include "core/config/ListExtensions.h"
#include "core/dispatch/Context.h"
#include "core/dispatch/ContextServices.h"
#include "core/live/ScreenFilter.h"
#include "core/model/AppModel.h"
#include "core/sensors/SensorImpl.h"

namespace testsupport {

struct LiveScene {
    // The core's services with the live filter.
    struct Services : ContextServices {
        void Init(Service service) override {
            if (service == Service::LiveFilter)
                Calculators::ScreenFilter::Init();
            else
                ContextServices::Init(service);
        }
    } services;
    AppModel model;
    Context context;

    LiveScene() {
        context.SetServices(&services);
        context.Model = &model;
        context.Create();
        UseMethod(MeasurementMethod::TRIPOINT, true);
    }

    // An M unit chosen and connected; by default one that streams X, which two-axis
    // values need.
    void ConnectM(const QString& name = QStringLiteral("QX-M9-10009")) {
        model.SetDiscoveredSensors({std::make_shared<SensorImpl>(
            name, 1, DeviceType::M, SensorStatus::SELECTED | SensorStatus::CONNECTED)});
    }

    void UseMethod(MeasurementMethod::MethodType type, bool guidesByInclinometer) {
        auto method = std::make_shared<MeasurementMethod>();
        method->Type = type;
        method->UseInclinometersForGuiding = guidesByInclinometer;
        model.SetMeasurementMethod(method);
    }

    // One reading of each unit, `times` over.
    void Readings(float my, float sy, float mx, float sx, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ListExtensions::Enqueue(model.myQueue, my);
            ListExtensions::Enqueue(model.syQueue, sy);
            ListExtensions::Enqueue(model.mxQueue, mx);
            ListExtensions::Enqueue(model.sxQueue, sx);
            model.SensorDataS()->SetCurrentY(sy);
            model.SensorDataS()->SetCurrentX(sx);
            model.SensorDataM()->SetCurrentX(mx);
            model.SensorDataM()->SetCurrentY(my);
        }
    }

    // The M unit's rotation, steady: the filter's whole window holds it.
    void Rotation(float degrees) {
        for (int i = 0; i < 10; ++i)
            model.SensorDataM()->SetCurrentR(degrees);
    }
};

}  // namespace testsupport
