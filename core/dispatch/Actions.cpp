/*
 * Defines the empty result and translates command identifiers to and from their names through Qt's
 * meta-enum.
 */
#include "core/dispatch/Actions.h"

#include <QMetaEnum>

#include "core/dispatch/ActionResult.h"

const ActionResult ActionResult::VOID{};

QString Actions::NameOf(ID id) {
    return QString::fromLatin1(QMetaEnum::fromType<ID>().valueToKey(static_cast<int>(id)));
}

std::optional<Actions::ID> Actions::FromName(const QString& name) {
    bool ok = false;
    const int value = QMetaEnum::fromType<ID>().keyToValue(name.toLatin1().constData(), &ok);
    // The flag decides, because a failed lookup still returns a number.
    if (!ok)
        return std::nullopt;
    return static_cast<ID>(value);
}
