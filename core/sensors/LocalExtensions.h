#pragma once

#include <QFlags>
#include <QMetaEnum>
#include <QString>
#include <type_traits>

// Log texts of units and of lists (units, texts, status flags).
namespace LocalExtensions {

namespace detail {

template <class P>
concept PointerLike = requires(const P& p) {
    *p;
    static_cast<bool>(p);
};

template <class D>
QString roleText(const D& role) {
    if constexpr (PointerLike<D>)
        return role ? roleText(*role) : QStringLiteral("null");
    else
        return role.ToString();
}

template <class S>
concept Unit = requires(const S& s) {
    s.GetName();
    s.GetDeviceType();
    s.GetSocket();
};

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <class L>
concept List = !std::is_same_v<L, QString> && requires(const L& l) {
    typename L::value_type;
    l.begin();
    l.end();
};

template <class E>
QString enumText(E value) {
    if constexpr (requires { ToString(value); }) {
        return ToString(value);  // the type's own text, found next to the type
    } else if constexpr (QtPrivate::IsQEnumHelper<E>::Value) {
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        if (meta.isFlag())
            return QString::fromLatin1(meta.valueToKeys(int(value)));
        return QString::fromLatin1(meta.valueToKey(int(value)));
    } else {
        return QString::number(static_cast<std::underlying_type_t<E>>(value));
    }
}

}  // namespace detail

// A unit: its advertised name, ":", its role, " ", its socket ("QX-M9-12345:M 1").
template <detail::Unit S>
QString ToStr(const S& unit) {
    return unit.GetName() + u':' + detail::roleText(unit.GetDeviceType()) + u' ' +
           QString::number(unit.GetSocket());
}

inline QString ToStr(const QString& text) {
    return text;
}

// An enumeration (status flags) by the type's own ToString(value) when it has one, else by
// name when it is registered with Qt's meta-object system ("CONNECTED|SELECTED"), else by
// number.
template <detail::Enumeration E>
QString ToStr(E value) {
    return detail::enumText(value);
}

template <class E>
QString ToStr(QFlags<E> flags) {
    if constexpr (QtPrivate::IsQEnumHelper<QFlags<E>>::Value) {
        return QString::fromLatin1(QMetaEnum::fromType<QFlags<E>>().valueToKeys(flags.toInt()));
    } else {
        return QString::number(flags.toInt());
    }
}

// Pointers to units (or to any of the above).
template <detail::PointerLike P>
QString ToStr(const P& p) {
    return p ? ToStr(*p) : QStringLiteral("null");
}

// A list: each element's text after a line break, concatenated.
template <detail::List L>
QString ToStr(const L& list) {
    QString out;
    for (const auto& element : list)
        out += u'\n' + ToStr(element);
    return out;
}

}  // namespace LocalExtensions
