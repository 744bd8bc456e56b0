#pragma once

#include <QList>
#include <QObject>

namespace Tamrik::Component {

class Button;

// Keeps at most one of its buttons guided.
class ButtonGroup : public QObject {
    Q_OBJECT

public:
    // The creation step: the buttons join in order, and when none is guided the
    // last one is (unless it cannot be pressed). No buttons make a valid group.
    explicit ButtonGroup(const QList<Button*>& children = {}, QObject* parent = nullptr);
    ~ButtonGroup() override;

    void AddButton(Button* b);
    void RemoveButton(Button* b);
    bool AnyButtonsGuided() const;
    // Unguides every member but b.
    void UpdateGuided(Button* b);

    QList<Button*> buttons;
};

}  // namespace Tamrik::Component
