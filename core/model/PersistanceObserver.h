#pragma once

#include <QObject>

class AppModel;

// Writes six settings of the model back to the preferences whenever their events
// fire, so no screen writes a preference itself. There is one per process; it
// listens to the model that runs when it is made and never unsubscribes.
class PersistanceObserver : public QObject {
    Q_OBJECT

public:
    // Makes the observer on the running scene's model; later calls do nothing.
    static void Init();
    static PersistanceObserver* instance();

private:
    explicit PersistanceObserver(AppModel* model);
};
