#pragma once

#include <QString>

// The address of a QML file of one of the app's QML modules ("ShaftAlign.Zev"), as the
// module packages it, for loaders in another module: a screen, a popup card.
inline QString QmlFile(const QString& module, const QString& file) {
    return QStringLiteral("qrc:/") + QString(module).replace(u'.', u'/') + u'/' + file;
}
