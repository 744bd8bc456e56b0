#pragma once

#include <QList>

#include "core/config/ListExtensions.h"
#include "core/model/AppModel.h"

// Keeps the model's six rolling queues of raw unit readings: every new Y, X and
// rotation reading of the M and the S unit goes to the front of its queue, which
// keeps the newest 20.
class SampleEnquer {
public:
    static constexpr int MaxQueueLength = 20;

    // Makes the one instance and subscribes it to the readings of the running
    // model; later calls do nothing.
    static void Init();
    static SampleEnquer* instance();

    template <typename T>
    static void EnqueueData(QList<T>& list, const T& value) {
        ListExtensions::Enqueue(list, value);
        if (list.size() > MaxQueueLength)
            ListExtensions::Dequeue(list);
    }

private:
    SampleEnquer() = default;
};
