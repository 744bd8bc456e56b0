#pragma once

#include <QQmlEngine>
#include <type_traits>

// The one running object of a C++ type that QML reaches as a singleton: the composition
// makes it, QML gets it (without taking it over) from create(), and C++ from instance().
// The newest one made is the running one; it stops being so when it goes.
template <class T>
class QmlSingleton {
public:
    static T* instance() { return static_cast<T*>(current_); }
    static T* create(QQmlEngine*, QJSEngine*) {
        T* object = instance();
        if (object)
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    }

protected:
    QmlSingleton() {
        // QML constructs a singleton type it can construct by default itself, beside the
        // running one, and never asks create().
        static_assert(!std::is_default_constructible_v<T>,
                      "a QmlSingleton must take a constructor argument");
        current_ = this;
    }
    ~QmlSingleton() {
        if (current_ == this)
            current_ = nullptr;
    }
    QmlSingleton(const QmlSingleton&) = delete;
    QmlSingleton& operator=(const QmlSingleton&) = delete;

private:
    static inline QmlSingleton* current_ = nullptr;
};
