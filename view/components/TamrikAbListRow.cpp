/*
 * Holds the state of one row and reports changes: all three check operations end in
 * ApplyCheckStatus, while lock and selectability only emit changed.
 */
#include "view/components/TamrikAbListRow.h"

TamrikAbListRow::TamrikAbListRow(int id, QObject* parent) : QObject(parent), id(id) {}

void TamrikAbListRow::Check() {
    isChecked = true;
    ApplyCheckStatus();
}

void TamrikAbListRow::Uncheck() {
    isChecked = false;
    ApplyCheckStatus();
}

void TamrikAbListRow::ToggleCheckmark() {
    isChecked = !isChecked;
    ApplyCheckStatus();
}

void TamrikAbListRow::ApplyCheckStatus() {
    // The signal goes out before the owner's callback runs.
    Q_EMIT changed();
    if (onCheckedChanged_)
        onCheckedChanged_(isChecked);
}

void TamrikAbListRow::SetLocked(bool value) {
    locked = value;
    Q_EMIT changed();
}

void TamrikAbListRow::SetSelectable() {
    selectable_ = true;
    Q_EMIT changed();
}

void TamrikAbListRow::SetUnselectable() {
    selectable_ = false;
    Q_EMIT changed();
}
