/*
 * Records what a controller asks of its motor pictures, so that a test can compare the calls and
 * their order as plain text. Each override appends one line to the shared list, and nothing is
 * drawn. The static formatters build most of those lines, and a test can call them to write its
 * expected lines in the same form.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVector3D>

#include "zev/ResultViewController.h"

namespace testsupport {

// The motor pictures' calls, one line each.
struct RecordingMotorPictures : ResultViewController::MotorPictures {
    QStringList calls;
    // Whole floats print without decimals: pose('V', 1, 2, 40, 60, 0, 0) gives V 1 2 40 60 0 0.
    static QString pose(char plane, int a, int o, float ap, float op, int a1, int a2) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(QChar::fromLatin1(plane))
            .arg(a)
            .arg(o)
            .arg(ap)
            .arg(op)
            .arg(a1)
            .arg(a2);
    }
    void SetVerticalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override {
        calls << pose('V', a, o, ap, op, a1, a2);
    }
    void SetHorizontalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override {
        calls << pose('H', a, o, ap, op, a1, a2);
    }
    void PlaceMotorFoundation(const QVector3D& p) override {
        calls << QStringLiteral("foundation %1 %2 %3").arg(p.x()).arg(p.y()).arg(p.z());
    }
    static QString of(const char* pictures, bool flipped) {
        return QLatin1String(pictures) + (flipped ? QStringLiteral(" flipped") : QString());
    }
    void GenerateSideAlignmentImages(bool flipped) override { calls << of("side", flipped); }
    void GenerateTopAlignmentImages(bool flipped) override { calls << of("top", flipped); }
    void GenerateDefaultRenderImages(bool flipped) override { calls << of("default", flipped); }
};

}  // namespace testsupport
