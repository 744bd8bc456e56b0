#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "platform/Timer.h"

class AppModel;
class DeviceType;

namespace Communication {
class IDataSampler;
}

// The hidden service panel for checking a pair of units, opened by three quick taps on
// a hidden button. While it is open the units are sampled continuously and it shows
// each unit's model and serial, its live Y, X and rotation, battery and firmware
// version. The readings can be zeroed (later values are shown from the zero point),
// and a short recording shows the means of the next ten readings of each value, to
// judge noise and stability.
//
// It reads the model and its raw-reading queues, and only the readings that arrived
// since it opened: the placeholders a queue starts with never count.
class SystemTest : public QObject {
    Q_OBJECT
public:
    static constexpr int SamplesPerRecording = 10;
    static constexpr double TAP_WINDOW_SECONDS = 2.0;

    // One unit's texts.
    struct UnitTexts {
        QString Name;
        QString Y;
        QString X;
        QString R;
        QString Batt;
        QString Fw;
    };
    // What the panel shows.
    struct Panel {
        bool visible = false;
        UnitTexts m;
        UnitTexts s;
        // The six value texts; hidden while a recording runs, when the spinners turn.
        bool valuesVisible = true;
        bool spinnersVisible = false;
        bool recordVisible = true;
        bool recordInteractable = false;
        bool liveVisible = false;
        bool zeroVisible = true;
        bool unZeroVisible = false;
        bool zeroInteractable = true;
        // The readings a recording still waits for, 9 down to 0.
        QString samplesLeft;
    };

    SystemTest(AppModel& model, Communication::IDataSampler& sampler, QObject* parent = nullptr);

    // A tap on the hidden button: the third within 2 s closes the settings drawer and
    // opens the panel.
    void SecretButtonOnClick();
    void ShowSystemTest();
    // Closes the panel; sampling goes on only if it ran when the panel opened.
    void HideSystemTest();
    // Both refused until each unit has sent enough readings for a measurement point.
    void ZeroButtonOnClick();
    void RecordButtonOnClick();
    void UnZeroButtonOnClick();
    // Back from a recorded result to the live values.
    void LiveButtonOnClick();

    bool IsReadyToSample() const;
    const Panel& panel() const { return panel_; }

signals:
    void panelChanged();

private:
    // The raw queues, in the order of the model's fields.
    enum Queue { MY, MX, MR, SY, SX, SR, QueueCount };

    void OnClickTimeout();
    void Subscribe();
    void UpdateView();
    void AdvanceRecording();
    void ShowRecordedResult();
    void UpdateUnit(UnitTexts& texts, const DeviceType& role);
    const QList<float>& queue(Queue q) const;
    // The mean of the newest readings (at most ten) that arrived since the panel opened;
    // NaN without one.
    float FreshMean(Queue q) const;
    void Changed() { emit panelChanged(); }

    AppModel& model_;
    Communication::IDataSampler& sampler_;
    int clickCounter = 0;
    platform::Timer clickTimeout;
    float MYoffset = 0.0f;
    float MXoffset = 0.0f;
    float SYoffset = 0.0f;
    float SXoffset = 0.0f;
    bool firstTime = true;
    int recording = 0;
    // Sampling ran when the panel opened.
    bool wasSampling_ = false;
    // The readings each queue took since the panel opened (at most its length).
    int fresh_[QueueCount] = {};
    Panel panel_;
};
