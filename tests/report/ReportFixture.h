#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/config/BuildConfiguration.h"
#include "platform/Assets.h"
#include "platform/ScreenshotToolkit.h"

namespace testsupport {

// A data folder of its own, the gallery toolkit and pictures to report on.
class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        platform::Paths::setDataDir(data.path());
    }

    QString path(const QString& relative) const { return QDir(data.path()).filePath(relative); }

    // A picture file, last written at the given time when one is given.
    QString picture(const QString& name, const QDateTime& written = {}, QSize size = {60, 40}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(image.save(file, "PNG"));
        if (written.isValid()) {
            QFile f(file);
            EXPECT_TRUE(f.open(QIODevice::ReadWrite));
            EXPECT_TRUE(f.setFileTime(written, QFileDevice::FileModificationTime));
        }
        return file;
    }

    QTemporaryDir data;
    Build::Configuration config;
    platform::DesktopScreenshotToolkit toolkit{nullptr};
};

}  // namespace testsupport
