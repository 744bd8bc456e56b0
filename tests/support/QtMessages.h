#pragma once

#include <QString>

namespace testsupport {

// A test that provokes a Qt warning on purpose names it here first; any other
// warning fails the test.
void expectQtMessage(const QString& substring);
bool isExpectedQtMessage(const QString& message);
void clearExpectedQtMessages();

}  // namespace testsupport
