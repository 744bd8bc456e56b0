#pragma once

#include <QString>
#include <memory>

namespace platform {

// The platform's sharing plug-in: opens a report in the viewer, hands one to mail, tells
// the public documents folder and registers a file with the media store. One object per
// call.
class SharePlugin {
public:
    virtual ~SharePlugin() = default;

    virtual QString getPath() = 0;
    virtual void UpdateSystemMediaStore(const QString& path, const QString& mimeType) = 0;
    virtual void ViewReport(const QString& path) = 0;
    virtual void MailReport(const QString& path) = 0;

    // Makes the plug-in objects in place of the desktop's (tests and walks record the calls).
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::unique_ptr<SharePlugin> Create() = 0;
    };
    // A new plug-in object: the installed factory's, else the desktop's.
    static std::unique_ptr<SharePlugin> Create();
    // null returns to the desktop's. The factory must outlive its use; the statics reset
    // (between tests) forgets it.
    static void SetFactory(Factory* factory);
};

// The desktop's sharing: the desktop's file handler opens, its mail command (run with the
// path as an argument, never through a shell) mails, the user's documents folder is the
// public one, and there is no media store.
class DesktopSharePlugin final : public SharePlugin {
public:
    // publicFolder empty: the user's documents folder.
    explicit DesktopSharePlugin(QString publicFolder = {});

    QString getPath() override;
    void UpdateSystemMediaStore(const QString&, const QString&) override {}
    void ViewReport(const QString& path) override;
    void MailReport(const QString& path) override;

private:
    QString publicFolder_;
};

}  // namespace platform
