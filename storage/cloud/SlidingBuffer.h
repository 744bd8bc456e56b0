#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Tamrik::MobileApp::Core {

// A bounded byte pipe between one writer thread and one reader thread. At most
// MaxBufferSize bytes wait in it, counted by whole written pieces; the writer waits
// for room and the blocking reader waits for data, each with an optional time-out.
// The upload's body writer fills it while the HTTP request drains it.
class SlidingBuffer {
public:
    struct StreamError {
        enum class Kind { Closed, TooMuchData, TooFull };
        Kind kind;
        QString message;
    };

    // A byte-count event; handlers run under the buffer's lock, so they must neither
    // block nor touch the buffer. Handlers are added and removed from any thread.
    class Event {
    public:
        using Handler = std::function<void(int)>;
        int Subscribe(Handler handler);
        void Unsubscribe(int id);
        void Raise(int count) const;

    private:
        struct Entry {
            int id;
            Handler handler;
        };
        using List = std::vector<Entry>;
        std::atomic<std::shared_ptr<const List>> handlers_{std::make_shared<const List>()};
        std::atomic<int> nextId_{1};
    };

    class WritingStream {
    public:
        // Queues a copy of count bytes; the caller may reuse data at once.
        std::optional<StreamError> Write(const char* data, qint64 count);
        qint64 Position() const;
        qint64 Length() const { return Position(); }
        void Flush() {}
        int WriteTimeout() const { return writeTimeout_.load(); }
        void SetWriteTimeout(int ms) { writeTimeout_.store(ms); }

    private:
        friend class SlidingBuffer;
        explicit WritingStream(SlidingBuffer* parent) : _Parent(parent) {}
        SlidingBuffer* _Parent;
        qint64 _CurrentPosition = 0;
        std::atomic<int> writeTimeout_{-1};
    };

    class ReadingStream {
    public:
        // Blocks until count bytes are gathered, the writer has finished, or the
        // read time-out has passed; returns the bytes gathered (0: end of stream).
        qint64 Read(char* data, qint64 count);
        // Never blocks: takes what is pending, up to count bytes. 0 when nothing is
        // pending yet (the reader-wake callback then runs once more data is queued),
        // -1 at the end of the stream or after a writer failure (Error()).
        qint64 ReadAvailable(char* data, qint64 count);
        qint64 Position() const;
        int ReadTimeout() const { return readTimeout_.load(); }
        void SetReadTimeout(int ms) { readTimeout_.store(ms); }

    private:
        friend class SlidingBuffer;
        explicit ReadingStream(SlidingBuffer* parent) : _Parent(parent) {}
        SlidingBuffer* _Parent;
        qint64 _CurrentPosition = 0;
        std::atomic<int> readTimeout_{-1};
    };

    // maxBufferSize <= 0: unbounded.
    explicit SlidingBuffer(int maxBufferSize = -1);
    SlidingBuffer(const SlidingBuffer&) = delete;
    SlidingBuffer& operator=(const SlidingBuffer&) = delete;

    int MaxBufferSize() const { return maxBufferSize_; }
    WritingStream& Writer() { return writer_; }
    ReadingStream& Reader() { return reader_; }

    // The writer's last call after a complete write.
    void MarkAsTerminated();
    // The writer gave up: the stream ends with this error, pending bytes are dropped.
    void Fail(const QString& error);
    // The reader has gone (the request ended early): a waiting or later write fails
    // with "cannot access a closed stream", so the writer is released.
    void CloseReader();
    bool IsFailed() const;
    QString Error() const;
    qint64 Available() const;
    // Called on the writer's thread, outside the lock, when a write queues data after
    // ReadAvailable found nothing pending (or the stream has ended meanwhile).
    void SetReaderWake(std::function<void()> wake);

    Event DataWritten;
    Event DataRead;

private:
    struct Piece {
        QByteArray bytes;
        qsizetype offset = 0;
        qsizetype count = 0;
    };
    // Copies pending bytes out; wakes the writer whenever a piece is taken whole.
    qint64 TakeLocked(char* data, qint64 count, bool& wakeWriter);
    void WakeReaderIfAsked(std::unique_lock<std::mutex>& lock);

    const int maxBufferSize_;
    WritingStream writer_{this};
    ReadingStream reader_{this};
    mutable std::mutex _SyncObj;
    std::condition_variable monitor_;
    std::deque<Piece> _PendingSegments;
    qint64 fill_ = 0;
    bool _WriterTerminated = false;
    bool readerClosed_ = false;
    bool readerWaiting_ = false;
    // The size of the write waiting for room; 0 while no write waits.
    qint64 writerNeeds_ = 0;
    // A blocking Read waits for data.
    bool readerBlocked_ = false;
    std::optional<QString> error_;
    std::function<void()> readerWake_;
};

}  // namespace Tamrik::MobileApp::Core
