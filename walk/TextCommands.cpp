/*
 * Turns text into app commands and model writes, and model values back into text. DoAction and
 * WriteModelProperty share ParseArgument to give a text its type, while reads walk a dotted path
 * through Qt's meta-object system and end in valueText. Nothing is kept between calls: the model
 * is fetched from Context every time, and an unknown name comes back as false or an empty
 * optional.
 */
#include "walk/TextCommands.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QStringList>
#include <cmath>

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"

namespace walk {

namespace {

QString lowerFirst(QString name) {
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

std::optional<QMetaProperty> findProperty(const QObject* object, const QString& name) {
    const QMetaObject* meta = object->metaObject();
    // The exact spelling wins; the lowered one is only a fallback, so "SensorDataM" misses first
    // and is then found as "sensorDataM".
    for (const QString& candidate : {name, lowerFirst(name)}) {
        const int index = meta->indexOfProperty(candidate.toLatin1().constData());
        if (index >= 0)
            return meta->property(index);
    }
    return std::nullopt;
}

// QString::number keeps six significant digits, which hides float noise: 0.12f widened to double
// still prints "0.12", but 1234567 prints "1.23457e+06".
QString numberText(double value) {
    return std::isnan(value) ? QStringLiteral("NaN") : QString::number(value);
}

// The order of the tests matters: the generic string conversion comes last, so that types with a
// text form of their own are caught before it. A type with no conversion prints its type name.
QString valueText(const QMetaProperty& property, const QVariant& value) {
    if (property.isEnumType())
        return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<float>() || type == QMetaType::fromType<double>())
        return numberText(value.toDouble());
    if (type == QMetaType::fromType<bool>())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (type == QMetaType::fromType<UnitSystem>())
        return value.value<UnitSystem>() == UnitSystem::METRIC ? QStringLiteral("METRIC")
                                                               : QStringLiteral("IMPERIAL");
    if (type == QMetaType::fromType<TargetValuesType>()) {
        static const char* const names[] = {"UNDEFINED", "COUPLING", "FEET"};
        const int number = static_cast<int>(value.value<TargetValuesType>());
        // The table is indexed by the enumerator's number, so its order must follow the enum; a
        // number outside 0 to 2 is printed as digits.
        return number >= 0 && number < 3 ? QString::fromLatin1(names[number])
                                         : QString::number(number);
    }
    if (type == QMetaType::fromType<MethodPtr>()) {
        const MethodPtr method = value.value<MethodPtr>();
        return method ? MeasurementMethod::TypeName(method->Type) : QStringLiteral("null");
    }
    if (type == QMetaType::fromType<QStringList>())
        return value.toStringList().join(QLatin1Char(','));
    if (type == QMetaType::fromType<QList<float>>()) {
        QStringList items;
        for (float item : value.value<QList<float>>())
            items.append(numberText(item));
        return items.join(QLatin1Char(','));
    }
    if (value.canConvert<QString>())
        return value.toString();
    return QString::fromLatin1(type.name());
}

}  // namespace

namespace TextCommands {

QVariant ParseArgument(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Quotes are tested before everything else, so "12" in quotes stays text while a bare 12
    // becomes an integer. The size test keeps a lone quote mark from counting as both ends.
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('"')) &&
        trimmed.endsWith(QLatin1Char('"')))
        return trimmed.mid(1, trimmed.size() - 2);
    bool ok = false;
    const int view =
        QMetaEnum::fromType<AppModel::ViewId>().keyToValue(trimmed.toLatin1().constData(), &ok);
    if (ok)
        return QVariant::fromValue(static_cast<AppModel::ViewId>(view));
    const int integer = trimmed.toInt(&ok);
    if (ok)
        return integer;
    const double number = trimmed.toDouble(&ok);
    if (ok)
        return number;
    return trimmed;
}

bool DoAction(const QString& actionName, const QString& argument) {
    const auto id = Actions::FromName(actionName);
    if (!id)
        return false;
    Context::DoAction(*id, ParseArgument(argument));
    // True means the name was known and the command dispatched, not that it had an effect.
    return true;
}

std::optional<QString> ReadProperty(const QObject* root, const QString& path) {
    const QStringList names = path.split(QLatin1Char('.'));
    const QObject* object = root;
    for (int i = 0; object && i < names.size(); ++i) {
        const auto property = findProperty(object, names[i]);
        if (!property)
            return std::nullopt;
        const QVariant value = property->read(object);
        if (i == names.size() - 1)
            return valueText(*property, value);
        // A value that holds no QObject gives null here, which ends the loop, so a path that goes
        // on past a plain number yields an empty optional. A null root ends the same way.
        object = value.value<QObject*>();
    }
    return std::nullopt;
}

std::optional<QString> ReadModelProperty(const QString& path) {
    return ReadProperty(Context::GetModel(), path);
}

bool WriteModelProperty(const QString& name, const QString& value) {
    AppModel* model = Context::GetModel();
    // The name is looked up on the model itself; dotted paths are not followed for writing.
    const auto property = model ? findProperty(model, name) : std::nullopt;
    if (!property || !property->isWritable())
        return false;
    if (property->isEnumType()) {
        bool known = false;
        const int number = property->enumerator().keyToValue(value.toLatin1().constData(), &known);
        // An unknown key stops here; keyToValue returns -1 for it, which must not reach the
        // property.
        return known && property->write(model, number);
    }
    // write() converts between types, so "1" also suits a decimal property. An empty text arrives
    // as an invalid QVariant, which resets a resettable property and otherwise writes a default
    // value; a quoted empty text writes an empty string.
    return property->write(model, ParseArgument(value));
}

}  // namespace TextCommands

}  // namespace walk
