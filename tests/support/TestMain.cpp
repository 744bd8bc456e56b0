// Test entry point: a Qt application object, a fresh set of process-wide
// instances for every test, and a failure on any unexpected Qt warning.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "platform/Statics.h"
#include "tests/support/QtMessages.h"

// The sanitizers' options for every test binary. Set here rather than through
// CTest, whose discovered tests keep only the first of several environment
// entries. Returning a frame's address after the frame is gone must fail a test,
// even when a later write through it happens to land harmlessly.
extern "C" const char* __asan_default_options() {
    return "detect_stack_use_after_return=1";
}

// Leaks inside system libraries that the tests cannot influence (the list is
// shared with the fuzz run).
extern "C" const char* __lsan_default_options() {
    return "suppressions=" SHAFTALIGN_LSAN_SUPPRESSIONS;
}

namespace {

class ResetStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        platform::resetStatics();
        testsupport::clearExpectedQtMessages();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { platform::resetStatics(); }
};

void messageHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    const QString category = QString::fromLatin1(ctx.category ? ctx.category : "");
    // The app's own lines are part of its behaviour; tests assert them through
    // platform::LogCapture. Print them only on request.
    if (category.startsWith(QLatin1String("app."))) {
        if (qEnvironmentVariableIsSet("SHAFTALIGN_TEST_LOG")) {
            std::fprintf(stderr, "[%s] %s\n", qPrintable(category), qPrintable(msg));
        }
        return;
    }
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (testsupport::isExpectedQtMessage(msg))
        return;
    ADD_FAILURE() << "Unexpected Qt message [" << qPrintable(category) << "]: " << qPrintable(msg);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("shaftalign-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("shaftalign-tests"));
    qInstallMessageHandler(messageHandler);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
    return RUN_ALL_TESTS();
}
