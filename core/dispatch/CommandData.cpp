/*
 * Wraps command data in a QVariant and reads it back with strict type checks. The readers compare
 * the stored type before converting, because QVariant would otherwise convert between types on its
 * own. Integer() tries text first and leaves numbers to IntegerValue().
 */
#include "core/dispatch/CommandData.h"

#include <limits>

namespace CommandData {

namespace {

// Bool, char and floating-point types are left out, so true or 2.0 does not count as a whole
// number.
bool isWholeNumberType(const QMetaType& type) {
    switch (type.id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return true;
        default:
            return false;
    }
}

}  // namespace

QVariant FromView(AppModel::ViewId view) {
    return QVariant::fromValue(view);
}

// A null scene still makes a valid QVariant of type ScenePtr, which is why Describe() tests for it
// separately.
QVariant FromScene(ScenePtr scene) {
    return QVariant::fromValue(std::move(scene));
}

std::optional<AppModel::ViewId> View(const QVariant& data) {
    if (data.metaType() != QMetaType::fromType<AppModel::ViewId>())
        return std::nullopt;
    return data.value<AppModel::ViewId>();
}

ScenePtr Scene(const QVariant& data) {
    if (data.metaType() != QMetaType::fromType<ScenePtr>())
        return nullptr;
    return data.value<ScenePtr>();
}

std::optional<QString> Text(const QVariant& data) {
    if (data.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return data.toString();
}

// For example, " -12 " is trimmed to "-12", its digits are checked from index 1, and the result is
// -12.
std::optional<int> Integer(const QVariant& data) {
    if (const auto text = Text(data)) {
        QString trimmed = text->trimmed();
        // Only a leading sign and digits: no group separators, exponent or base prefix.
        const qsizetype digitsFrom = trimmed.startsWith(u'-') || trimmed.startsWith(u'+') ? 1 : 0;
        // Rejects empty text and a lone sign.
        if (trimmed.size() == digitsFrom)
            return std::nullopt;
        for (qsizetype i = digitsFrom; i < trimmed.size(); ++i) {
            if (trimmed[i] < u'0' || trimmed[i] > u'9')
                return std::nullopt;
        }
        bool ok = false;
        const int value = trimmed.toInt(&ok, 10);
        // Digits alone can still overflow: "3000000000" passes the loop but does not fit an int,
        // so nothing is returned.
        return ok ? std::optional(value) : std::nullopt;
    }
    return IntegerValue(data);
}

std::optional<int> IntegerValue(const QVariant& data) {
    if (!isWholeNumberType(data.metaType()))
        return std::nullopt;
    bool ok = false;
    // Read as 64 bits so that the range can be checked before narrowing; a qlonglong of 3000000000
    // gives nothing instead of a wrapped int.
    const qlonglong value = data.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

QString Describe(const QVariant& data) {
    // A missing scene reads as nothing, as no data does.
    if (!data.isValid() || (data.metaType() == QMetaType::fromType<ScenePtr>() && !Scene(data)))
        return {};
    if (data.canConvert<QString>())
        return data.toString();
    return QString::fromLatin1(data.metaType().name());
}

}  // namespace CommandData
