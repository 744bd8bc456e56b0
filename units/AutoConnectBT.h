#pragma once

#include <QObject>

#include "core/model/AppModel.h"

namespace Widgets {

// The small indicator of automatic discovery and connection: shown on the review
// and sampling views while the app searches for the chosen units or connects them;
// the arrows tell which of the S (left) and M (right) units are active.
class AutoConnectBT : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoConnect READ autoConnect NOTIFY changed)
    Q_PROPERTY(bool btSymbol READ btSymbol NOTIFY changed)
    Q_PROPERTY(bool searchSymbol READ searchSymbol NOTIFY changed)
    Q_PROPERTY(bool leftArrow READ leftArrow NOTIFY changed)
    Q_PROPERTY(bool rightArrow READ rightArrow NOTIFY changed)
public:
    explicit AutoConnectBT(QObject* parent = nullptr);

    // When the scene object starts: follows the model's comm state, unit list and
    // unit statuses.
    void Start();

    void EvaluateVisibility(AppModel::CommState state, const SensorPtrList& sensors);

    bool autoConnect() const { return autoConnect_; }
    bool btSymbol() const { return btSymbol_; }
    bool searchSymbol() const { return searchSymbol_; }
    bool leftArrow() const { return leftArrow_; }
    bool rightArrow() const { return rightArrow_; }

signals:
    void changed();

private:
    // Where the indicator may show: the review views and the sampling views.
    static bool ShownOnView(AppModel::ViewId view);

    bool autoConnect_ = false;
    bool btSymbol_ = false;
    bool searchSymbol_ = false;
    bool leftArrow_ = false;
    bool rightArrow_ = false;
};

}  // namespace Widgets
