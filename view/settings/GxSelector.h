#pragma once

#include <QObject>

namespace platform {
class Node;
}

// Shows the look of the unit generation in use on a unit of the 3D view: one of the
// three unit objects (GX7, GX8, GX9) and the mounting clamp. It follows the active M
// unit's generation, and the generation cached from the last connected M unit while
// no GX8 or GX9 unit is active. Any of the four objects may be absent.
class GxSelector : public QObject {
    Q_OBJECT
public:
    struct Looks {
        platform::Node* GX7 = nullptr;
        platform::Node* GX8 = nullptr;
        platform::Node* GX9 = nullptr;
        platform::Node* Clamp = nullptr;
    };

    explicit GxSelector(Looks looks, QObject* parent = nullptr);

    // When the scene object starts: follows the unit connections, then applies the
    // enable rule.
    void Start();
    // The enable rule: the active unit's generation, else the cached one.
    void OnEnable();
    void RefreshCashedSensor();
    void OnSensorConnected();

    // Builds the three generations' looks under a unit of the scene from primitives,
    // unless it has them: the unit's own body becomes the GX7 look; the clamp it has
    // stays. The looks of a unit node, as a selector takes them.
    static Looks BuildLooks(platform::Node* unit);

private:
    // GX8 alone; GX9 with the clamp; GX7 with the clamp.
    void ShowGx8();
    void ShowGx9();
    void ShowGx7();

    Looks looks_;
};
