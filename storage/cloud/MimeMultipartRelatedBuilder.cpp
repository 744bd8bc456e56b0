/*
 * Assembles a multipart/related message and streams it through a bounded buffer. The builder turns
 * each part into header text plus content, and BuildOutputMessage lays these out as a list of
 * segments whose summed size is the body's length. After MimeBody::Start, a worker thread writes
 * the segments into the SlidingBuffer while MimeBodyDevice reads them on its own thread. The
 * worker ends by marking the buffer terminated or failed, which the device reports as end or
 * error. The MimeBody must outlive any reading of its device.
 */
#include "storage/cloud/MimeMultipartRelatedBuilder.h"

#include <QMetaObject>
#include <QUuid>

namespace Tamrik::MobileApp::Core {

namespace {
// Well below the stream's capacity, so the writer always finds room soon.
constexpr qsizetype kWriteChunk = 16384;

QByteArray HeaderText(const QString& text) {
    // Header values come from the app's own constants and descriptions; line breaks
    // would end the header.
    QByteArray bytes = text.toUtf8();
    // Each character is replaced on its own, so a CR LF pair becomes two spaces.
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}
}  // namespace

QString MimeIdSource::NewContentId() const {
    return QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("@localhost");
}

QByteArray MimeIdSource::NewBoundary() const {
    // The 32 hex digits encode to 44 Base64 characters, 43 without the padding, so the boundary
    // has 45 with its prefix, within the 70 that MIME allows.
    return "=-" + QUuid::createUuid()
                      .toByteArray(QUuid::Id128)
                      .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

const MimeIdSource& MimeIdSource::Random() {
    static const MimeIdSource source;
    return source;
}

MimeBodyDevice::MimeBodyDevice(std::shared_ptr<SlidingBuffer> buffer) : buffer_(std::move(buffer)) {
    // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, outside the sliding
    // buffer's bound.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // The writer's thread posts the wake; a device already gone drops it. (A body's
    // device outlives its writer: MimeBody joins the writer first.)
    buffer_->SetReaderWake([this] {
        QMetaObject::invokeMethod(
            this, [this] { emit readyRead(); }, Qt::QueuedConnection);
    });
}

MimeBodyDevice::~MimeBodyDevice() {
    // The wake captures this device, while the shared buffer can live longer.
    buffer_->SetReaderWake({});
}

qint64 MimeBodyDevice::bytesAvailable() const {
    return QIODevice::bytesAvailable() + buffer_->Available();
}

qint64 MimeBodyDevice::readData(char* data, qint64 maxSize) {
    // 0 means nothing is queued yet and -1 means the stream is over, which is what QIODevice
    // expects of a sequential device. Failure also gives -1, so the error text is what tells it
    // from a normal end.
    const qint64 n = buffer_->Reader().ReadAvailable(data, maxSize);
    if (n < 0 && buffer_->IsFailed())
        setErrorString(buffer_->Error());
    return n;
}

MimeBody::MimeBody(QList<QByteArray> segments, QByteArray contentType, int capacity)
    : segments_(std::move(segments)),
      contentType_(std::move(contentType)),
      buffer_(std::make_shared<SlidingBuffer>(capacity)),
      device_(std::make_unique<MimeBodyDevice>(buffer_)) {
    for (const QByteArray& s : segments_)
        length_ += s.size();
}

MimeBody::~MimeBody() {
    // Must come before the join: a worker waiting for room that nobody will free would never end.
    // Closing makes its Write return an error. The device is destroyed after the join, so the
    // worker's last call still finds it.
    buffer_->CloseReader();
    if (worker_.joinable())
        worker_.join();
}

void MimeBody::Start(std::function<void()> writerDone) {
    // A finished thread stays joinable until joined, so a body is written once; a second Start
    // does nothing and its writerDone is not called.
    if (worker_.joinable())
        return;
    MimeBodyDevice* device = device_.get();
    worker_ =
        std::thread([buffer = buffer_, segments = segments_, device, done = std::move(writerDone)] {
            SlidingBuffer::WritingStream& writer = buffer->Writer();
            bool complete = true;
            for (const QByteArray& segment : segments) {
                for (qsizetype at = 0; complete && at < segment.size(); at += kWriteChunk) {
                    // A segment of 40000 bytes goes out as 16384, 16384 and 7232; an empty one
                    // writes nothing. The buffer's capacity must be at least one chunk, or Write
                    // refuses it.
                    const qsizetype n = std::min(kWriteChunk, segment.size() - at);
                    if (const auto error = writer.Write(segment.constData() + at, n)) {
                        buffer->Fail(error->message);
                        complete = false;
                    }
                }
                if (!complete)
                    break;
            }
            // Marked only after the last segment, so that a body cut short reaches the reader as
            // an error and not as a normal end.
            if (complete)
                buffer->MarkAsTerminated();
            // Posted after the buffer's final state is set, so WriterError is settled when the
            // callback runs.
            if (done)
                QMetaObject::invokeMethod(device, done, Qt::QueuedConnection);
        });
}

// Keeps a reference only: the id source must outlive the builder.
MimeMultipartRelatedBuilder::MimeMultipartRelatedBuilder(const MimeIdSource& ids) : ids_(ids) {}

MimeMultipartRelatedBuilder::Part MimeMultipartRelatedBuilder::MakePart(
    const QByteArray& content, const QString& type, const QString& subtype, bool isBinary,
    const std::optional<QString>& description) const {
    Part part;
    part.contentId = ids_.NewContentId();
    part.mediaType = HeaderText(type) + '/' + HeaderText(subtype);
    part.content = content;
    part.headers = "Content-Type: " + part.mediaType + "\r\n";
    if (isBinary)
        part.headers += "Content-Transfer-Encoding: binary\r\n";
    if (description)
        part.headers += "Content-Description: " + HeaderText(*description) + "\r\n";
    // The blank line that ends the headers is included here, so the content can follow directly.
    part.headers += "Content-ID: <" + HeaderText(part.contentId) + ">\r\n\r\n";
    return part;
}

void MimeMultipartRelatedBuilder::SetRootPart(const QByteArray& content, const QString& type,
                                              const QString& subtype) {
    _RootPart = MakePart(content, type, subtype, false, std::nullopt);
}

QString MimeMultipartRelatedBuilder::AddPart(const QByteArray& content, const QString& type,
                                             const QString& subtype, bool isBinary,
                                             const std::optional<QString>& description) {
    _AdditionalParts.append(MakePart(content, type, subtype, isBinary, description));
    return _AdditionalParts.last().contentId;
}

std::unique_ptr<MimeBody> MimeMultipartRelatedBuilder::BuildOutputMessage() const {
    const QByteArray boundary = ids_.NewBoundary();
    // The quotes are required because the boundary contains '=', which is not allowed in an
    // unquoted value.
    QByteArray contentType = "multipart/related; boundary=\"" + boundary + "\"";
    QList<const Part*> parts;
    if (_RootPart) {
        contentType += "; type=\"" + _RootPart->mediaType + "\"; start-info=\"" +
                       _RootPart->mediaType + "\"; start=\"<" + HeaderText(_RootPart->contentId) +
                       ">\"";
        // The root goes first, so a reader that ignores "start" and takes the first part finds it
        // too.
        parts.append(&*_RootPart);
    }
    for (const Part& p : _AdditionalParts)
        parts.append(&p);

    QList<QByteArray> segments;
    // The message's own headers are the first bytes of the body and count towards its length;
    // MimeReader::Load accepts this form.
    segments.append("Content-Type: " + contentType + "\r\nMIME-Version: 1.0\r\n\r\n");
    for (const Part* p : parts) {
        segments.append("--" + boundary + "\r\n" + p->headers);
        segments.append(p->content);
        // This line break belongs to the delimiter that follows, so a reader gets the content back
        // without it.
        segments.append(QByteArrayLiteral("\r\n"));
    }
    segments.append("--" + boundary + "--\r\n");
    return std::make_unique<MimeBody>(std::move(segments), contentType, kCapacity);
}

void MimeMultipartRelatedBuilder::Dispose() {
    // Bodies already built are unaffected, as they hold their own references to the bytes.
    _RootPart.reset();
    _AdditionalParts.clear();
}

}  // namespace Tamrik::MobileApp::Core
