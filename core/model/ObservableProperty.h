#pragma once

// Property boilerplate of the observable state objects (AppModel, SensorData).
// Each line of a class's property table declares the Qt property QML binds (a
// lower-case name), the C++ getter and setter, the change signal and the storage.
//
//   OBSERVABLE(type, Getter, qmlName, Setter, Signal, initial)
//       the setter stores, then emits Signal with the stored value on every
//       assignment, even an unchanged one.
//   OBSERVABLE_ON_CHANGE(...)  the same, but emits only when the value differs.
//   PLAIN_FIELD(type, Field, qmlName, initial)
//       a public field without an event; QML and the property lookup see it.
//
// moc expands these macros, so the properties and signals are real meta-object
// members. Each macro opens a public section and leaves the access at private.

#define OBSERVABLE(Type, Getter, qmlName, Setter, Signal, ...) \
    OBSERVABLE_PROPERTY_(Type, Getter, qmlName, Setter, Signal, , __VA_ARGS__)

#define OBSERVABLE_ON_CHANGE(Type, Getter, qmlName, Setter, Signal, ...)                        \
    OBSERVABLE_PROPERTY_(Type, Getter, qmlName, Setter, Signal, if (Getter##_ == value) return; \
                         , __VA_ARGS__)

// Guard: statements the setter runs before it stores.
#define OBSERVABLE_PROPERTY_(Type, Getter, qmlName, Setter, Signal, Guard, ...) \
public:                                                                         \
    Q_PROPERTY(Type qmlName READ Getter WRITE Setter NOTIFY Signal)             \
    Type Getter() const {                                                       \
        return Getter##_;                                                       \
    }                                                                           \
    void Setter(Type value) {                                                   \
        Guard Getter##_ = std::move(value);                                     \
        Q_EMIT Signal(Getter##_);                                               \
    }                                                                           \
    Q_SIGNAL void Signal(Type value);                                           \
                                                                                \
private:                                                                        \
    Type Getter##_ = __VA_ARGS__;

#define PLAIN_FIELD(Type, Field, qmlName, ...) \
public:                                        \
    Q_PROPERTY(Type qmlName MEMBER Field)      \
    Type Field = __VA_ARGS__;                  \
                                               \
private:
