/*
 * Replaces the PDF and sharing plug-ins with recorders that register themselves as the factory on
 * construction and set it to null on destruction. The plug-in objects they create append to the
 * recorder's single calls list, so calls from several objects stand in the order they were made.
 * Nothing restores an earlier factory, so two recorders of one kind should not overlap: the first
 * to go would unregister the other.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/PdfWriterPlugin.h"
#include "platform/SharePlugin.h"

namespace fakes {

// Installed as the PDF writer plug-in while it lives: every plug-in object it makes writes
// its calls, one text line each ("AddText(Title,50,112,24,0)"), into calls.
class RecordingPdfWriter : public platform::PdfWriterPlugin::Factory {
public:
    RecordingPdfWriter() { platform::PdfWriterPlugin::SetFactory(this); }
    ~RecordingPdfWriter() override { platform::PdfWriterPlugin::SetFactory(nullptr); }

    QStringList calls;
    // Counts Create() calls, which shows whether one object was reused; the entries in calls do
    // not say which object wrote them.
    int objects = 0;
    // Read when SaveDocument() runs, so a change also reaches plug-in objects that already exist.
    bool saveSucceeds = true;

    std::unique_ptr<platform::PdfWriterPlugin> Create() override {
        ++objects;
        return std::make_unique<Plugin>(this);
    }

private:
    class Plugin : public platform::PdfWriterPlugin {
    public:
        explicit Plugin(RecordingPdfWriter* owner) : o(owner) {}
        void StartNewDocument(const QString& path, int w, int h) override {
            add(QStringLiteral("StartNewDocument(%1,%2,%3)").arg(path).arg(w).arg(h));
        }
        void StartNewPage(int n) override { add(QStringLiteral("StartNewPage(%1)").arg(n)); }
        void AddText(const QString& t, int x, int y, int size, int color) override {
            add(QStringLiteral("AddText(%1,%2,%3,%4,%5)")
                    .arg(t)
                    .arg(x)
                    .arg(y)
                    .arg(size)
                    .arg(color));
        }
        void AddPicture(const QString& p, int x, int y, int w, int h) override {
            add(QStringLiteral("AddPicture(%1,%2,%3,%4,%5)").arg(p).arg(x).arg(y).arg(w).arg(h));
        }
        void AddPictureBottomRight(const QString& p, int x, int y, int w, int h) override {
            add(QStringLiteral("AddPictureBottomRight(%1,%2,%3,%4,%5)")
                    .arg(p)
                    .arg(x)
                    .arg(y)
                    .arg(w)
                    .arg(h));
        }
        void DrawLine(float x0, float y0, float x1, float y1, int t, int color) override {
            // The floats use arg()'s default format, which drops an empty fraction: 50.0f is
            // written as 50 and 0.5f as 0.5.
            add(QStringLiteral("DrawLine(%1,%2,%3,%4,%5,%6)")
                    .arg(x0)
                    .arg(y0)
                    .arg(x1)
                    .arg(y1)
                    .arg(t)
                    .arg(color));
        }
        void FinishCurrentPage() override { add(QStringLiteral("FinishCurrentPage()")); }
        bool SaveDocument() override {
            // Recorded before the result is given, so a save that fails is listed too.
            add(QStringLiteral("SaveDocument()"));
            return o->saveSucceeds;
        }

    private:
        void add(const QString& call) { o->calls.append(call); }
        // Not owned: the recorder must outlive each object it has made.
        RecordingPdfWriter* o;
    };
};

// Installed as the sharing plug-in while it lives: records each call ("ViewReport(path)")
// and names publicFolder as the public documents folder.
class RecordingShare : public platform::SharePlugin::Factory {
public:
    explicit RecordingShare(QString folder = {}) : publicFolder(std::move(folder)) {
        platform::SharePlugin::SetFactory(this);
    }
    ~RecordingShare() override { platform::SharePlugin::SetFactory(nullptr); }

    // Looked up at each getPath() call, so a test may set it after the plug-in object was created.
    QString publicFolder;
    QStringList calls;

    std::unique_ptr<platform::SharePlugin> Create() override {
        return std::make_unique<Plugin>(this);
    }

private:
    class Plugin : public platform::SharePlugin {
    public:
        explicit Plugin(RecordingShare* owner) : o(owner) {}
        QString getPath() override {
            o->calls.append(QStringLiteral("getPath()"));
            // Only hands the string back; no folder is created or looked for.
            return o->publicFolder;
        }
        void UpdateSystemMediaStore(const QString& path, const QString& mime) override {
            o->calls.append(QStringLiteral("UpdateSystemMediaStore(%1,%2)").arg(path, mime));
        }
        void ViewReport(const QString& path) override {
            o->calls.append(QStringLiteral("ViewReport(%1)").arg(path));
        }
        void MailReport(const QString& path) override {
            o->calls.append(QStringLiteral("MailReport(%1)").arg(path));
        }

    private:
        RecordingShare* o;
    };
};

}  // namespace fakes
