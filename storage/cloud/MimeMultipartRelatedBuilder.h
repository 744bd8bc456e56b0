#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <thread>

#include "storage/cloud/SlidingBuffer.h"

namespace Tamrik::MobileApp::Core {

// Where Content-IDs and the boundary come from: random by default; tests fix them.
class MimeIdSource {
public:
    virtual ~MimeIdSource() = default;
    // A unique message-id form ("local@domain"), without angle brackets.
    virtual QString NewContentId() const;
    virtual QByteArray NewBoundary() const;
    static const MimeIdSource& Random();
};

// The read side of a multipart body as a request body: a sequential device that
// never blocks (it hands over what the writer has queued and emits readyRead when
// more arrives). Lives on the thread that reads it.
class MimeBodyDevice : public QIODevice {
    Q_OBJECT
public:
    explicit MimeBodyDevice(std::shared_ptr<SlidingBuffer> buffer);
    ~MimeBodyDevice() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<SlidingBuffer> buffer_;
};

// One streamed body: the bounded stream, the worker thread that writes the entity
// into it, and the device the request reads. Length and ContentType are known
// before the worker starts. Destroying it releases and joins the worker.
class MimeBody {
public:
    MimeBody(QList<QByteArray> segments, QByteArray contentType, int capacity);
    ~MimeBody();
    MimeBody(const MimeBody&) = delete;
    MimeBody& operator=(const MimeBody&) = delete;

    qint64 Length() const { return length_; }
    // The multipart's Content-Type value (with boundary, type, start-info, start).
    const QByteArray& ContentType() const { return contentType_; }
    MimeBodyDevice* Device() { return device_.get(); }
    SlidingBuffer& Buffer() { return *buffer_; }
    // Starts the worker; writerDone runs on the device's thread once it has ended.
    void Start(std::function<void()> writerDone = {});
    // The worker's error, empty while none (read after writerDone).
    QString WriterError() const { return buffer_->Error(); }

private:
    QList<QByteArray> segments_;
    QByteArray contentType_;
    qint64 length_ = 0;
    std::shared_ptr<SlidingBuffer> buffer_;
    std::unique_ptr<MimeBodyDevice> device_;
    std::thread worker_;
};

// Builds a multipart/related message: a root part and further parts addressed by
// Content-ID, written by a worker thread through a bounded stream of 65536 bytes.
// The parts' contents are held as (implicitly shared) byte arrays; the message as a
// whole never is.
class MimeMultipartRelatedBuilder {
public:
    static constexpr int kCapacity = 65536;

    explicit MimeMultipartRelatedBuilder(const MimeIdSource& ids = MimeIdSource::Random());
    ~MimeMultipartRelatedBuilder() { Dispose(); }

    void SetRootPart(const QByteArray& content, const QString& type, const QString& subtype);
    // The new part's Content-ID, without angle brackets.
    QString AddPart(const QByteArray& content, const QString& type, const QString& subtype,
                    bool isBinary, const std::optional<QString>& description);
    // The message's body stream; its worker starts with MimeBody::Start.
    std::unique_ptr<MimeBody> BuildOutputMessage() const;
    std::unique_ptr<MimeBody> HttpContent() const { return BuildOutputMessage(); }
    void Dispose();

private:
    struct Part {
        QByteArray headers;
        QByteArray content;
        QString contentId;
        QByteArray mediaType;
    };
    Part MakePart(const QByteArray& content, const QString& type, const QString& subtype,
                  bool isBinary, const std::optional<QString>& description) const;

    const MimeIdSource& ids_;
    std::optional<Part> _RootPart;
    QList<Part> _AdditionalParts;
};

}  // namespace Tamrik::MobileApp::Core
