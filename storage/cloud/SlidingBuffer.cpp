/*
 * Carries bytes from a writing thread to a reading thread through a queue of pieces with a bounded
 * total size. Write waits until its bytes fit and Read waits until it has what it asked for, while
 * ReadAvailable returns at once and leaves a request to be woken. The queue and state flags are
 * guarded by _SyncObj, and both sides wait on monitor_; writerNeeds_, readerBlocked_ and
 * readerWaiting_ record who waits for what. Termination, failure and closing are final, as nothing
 * here resets them.
 */
#include "storage/cloud/SlidingBuffer.h"

#include <chrono>
#include <cstring>

namespace Tamrik::MobileApp::Core {

namespace {
using Clock = std::chrono::steady_clock;

const QString kClosed = QStringLiteral("cannot access a closed stream");

qint64 ElapsedMs(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}
}  // namespace

int SlidingBuffer::Event::Subscribe(Handler handler) {
    const int id = nextId_.fetch_add(1);
    // Raise walks the list without a lock of its own, so the list is replaced by a changed copy
    // and not edited. If another thread swaps first, the exchange reloads current and the loop
    // copies again; that is why handler is not moved.
    auto current = handlers_.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        next->push_back({id, handler});
        if (handlers_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next))))
            return id;
    }
}

// An unknown id changes nothing. A Raise already under way holds the old list and may still call
// the removed handler.
void SlidingBuffer::Event::Unsubscribe(int id) {
    auto current = handlers_.load();
    for (;;) {
        auto next = std::make_shared<List>();
        for (const Entry& e : *current)
            if (e.id != id)
                next->push_back(e);
        if (handlers_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next))))
            return;
    }
}

void SlidingBuffer::Event::Raise(int count) const {
    // The stream methods raise events while holding _SyncObj, so a handler must be quick and must
    // not call a buffer method that locks it.
    const auto list = handlers_.load();
    for (const Entry& e : *list) {
        try {
            e.handler(count);
        } catch (...) {
            // A subscriber's failure must not break the stream.
        }
    }
}

SlidingBuffer::SlidingBuffer(int maxBufferSize) : maxBufferSize_(maxBufferSize) {}

std::optional<SlidingBuffer::StreamError> SlidingBuffer::WritingStream::Write(const char* data,
                                                                              qint64 count) {
    SlidingBuffer& b = *_Parent;
    {
        std::lock_guard lock(b._SyncObj);
        if (b._WriterTerminated || b.readerClosed_)
            return StreamError{StreamError::Kind::Closed, kClosed};
    }
    // A write larger than the whole buffer could never fit and would wait in vain; one of exactly
    // the capacity is accepted.
    if (b.maxBufferSize_ > 0 && b.maxBufferSize_ < count)
        return StreamError{StreamError::Kind::TooMuchData,
                           QStringLiteral("Too much data to be written to the SlidingBuffer (max "
                                          "buffer capacity=%1 bytes)")
                               .arg(b.maxBufferSize_)};
    const Clock::time_point start = Clock::now();
    // Copied before the lock is taken, which keeps the locked section short and frees the caller's
    // memory for reuse after the call.
    QByteArray piece(data, qsizetype(count));

    std::unique_lock lock(b._SyncObj);
    // A capacity of zero or less means unbounded and skips the wait. With 65536 and writes of
    // 16384, the fifth waits if nothing has been read. Every wake-up checks state and room again,
    // since the monitor is shared and may wake for no reason.
    while (b.maxBufferSize_ > 0) {
        if (b.readerClosed_ || b._WriterTerminated)
            return StreamError{StreamError::Kind::Closed, kClosed};
        if (b.maxBufferSize_ >= count + b.fill_)
            break;
        const int timeout = writeTimeout_.load();
        // Tells TakeLocked how much room is needed, so that it can decide when waking the writer
        // pays off.
        b.writerNeeds_ = count;
        if (timeout == -1) {
            b.monitor_.wait(lock);
            b.writerNeeds_ = 0;
            continue;
        }
        // Measured from the start of the call, so repeated wake-ups do not extend the time-out.
        const qint64 remaining = timeout - ElapsedMs(start);
        const bool timedOut =
            remaining < 0 || b.monitor_.wait_for(lock, std::chrono::milliseconds(remaining)) ==
                                 std::cv_status::timeout;
        b.writerNeeds_ = 0;
        if (timedOut)
            return StreamError{
                StreamError::Kind::TooFull,
                QStringLiteral("the SlidingBuffer is too full and cannot accept %1 bytes. Empty "
                               "the stream before filling it again.")
                    .arg(count)};
    }
    // Needed for an unbounded buffer, where the loop above did not run.
    if (b.readerClosed_)
        return StreamError{StreamError::Kind::Closed, kClosed};
    b._PendingSegments.push_back({std::move(piece), 0, qsizetype(count)});
    b.fill_ += count;
    _CurrentPosition += count;
    b.DataWritten.Raise(int(count));
    // Only a reader blocked in Read waits on the monitor; a user of ReadAvailable is reached
    // through the wake below, which comes last because it may release the lock.
    if (b.readerBlocked_)
        b.monitor_.notify_one();
    b.WakeReaderIfAsked(lock);
    return std::nullopt;
}

qint64 SlidingBuffer::WritingStream::Position() const {
    std::lock_guard lock(_Parent->_SyncObj);
    return _CurrentPosition;
}

// The caller must hold _SyncObj, and must notify the monitor if wakeWriter comes back true.
qint64 SlidingBuffer::TakeLocked(char* data, qint64 count, bool& wakeWriter) {
    qint64 taken = 0;
    while (taken < count && !_PendingSegments.empty()) {
        Piece& first = _PendingSegments.front();
        const qint64 n = std::min<qint64>(first.count, count - taken);
        std::memcpy(data + taken, first.bytes.constData() + first.offset, size_t(n));
        taken += n;
        if (n < first.count) {
            // Reading 10000 of a 16384-byte piece leaves 6384 to read, but fill_ still counts the
            // whole piece.
            first.offset += n;
            first.count -= n;
        } else {
            // Room is only freed when a piece is taken whole; tell a waiting writer
            // then, rather than at the end of a read that may still be waiting. It is
            // told once its write fits and the buffer is at most half full, so it
            // queues a few pieces per wake-up instead of one.
            fill_ -= first.bytes.size();
            _PendingSegments.pop_front();
            // With capacity 65536, four pieces of 16384 queued and a fifth waiting, the first
            // removal leaves 49152, where the write fits but more than half is full; the second
            // leaves 32768 and wakes the writer.
            if (writerNeeds_ > 0 && fill_ + writerNeeds_ <= maxBufferSize_ &&
                fill_ <= maxBufferSize_ / 2)
                wakeWriter = true;
        }
    }
    return taken;
}

qint64 SlidingBuffer::ReadingStream::Read(char* data, qint64 count) {
    if (count <= 0)
        return 0;
    SlidingBuffer& b = *_Parent;
    const Clock::time_point start = Clock::now();
    std::unique_lock lock(b._SyncObj);
    qint64 gathered = 0;
    for (;;) {
        bool wakeWriter = false;
        gathered += b.TakeLocked(data + gathered, count - gathered, wakeWriter);
        if (wakeWriter)
            b.monitor_.notify_one();
        if (gathered == count)
            break;
        // Checked after taking, so bytes queued before termination are still delivered.
        if (b._WriterTerminated)
            break;
        const int timeout = readTimeout_.load();
        if (timeout == -1) {
            b.readerBlocked_ = true;
            b.monitor_.wait(lock);
            b.readerBlocked_ = false;
            continue;
        }
        const qint64 remaining = timeout - ElapsedMs(start);
        b.readerBlocked_ = remaining >= 1;
        const bool timedOut =
            remaining < 1 || b.monitor_.wait_for(lock, std::chrono::milliseconds(remaining)) ==
                                 std::cv_status::timeout;
        b.readerBlocked_ = false;
        // Takes what may have arrived by the deadline and returns it, so a short count can mean a
        // time-out as well as the end. This wakeWriter can be ignored because the monitor is
        // notified after the loop.
        if (timedOut) {
            bool wakeWriter = false;
            gathered += b.TakeLocked(data + gathered, count - gathered, wakeWriter);
            break;
        }
    }
    _CurrentPosition += gathered;
    b.monitor_.notify_one();
    b.DataRead.Raise(int(gathered));
    return gathered;
}

qint64 SlidingBuffer::ReadingStream::ReadAvailable(char* data, qint64 count) {
    SlidingBuffer& b = *_Parent;
    std::unique_lock lock(b._SyncObj);
    if (b.error_)
        return -1;
    if (count <= 0)
        return 0;
    bool wakeWriter = false;
    const qint64 taken = b.TakeLocked(data, count, wakeWriter);
    if (taken > 0) {
        _CurrentPosition += taken;
        b.DataRead.Raise(int(taken));
        // Released first, so the woken writer does not run straight into a held lock.
        lock.unlock();
        if (wakeWriter)
            b.monitor_.notify_one();
        return taken;
    }
    // Reached only with an empty queue, so the end is not reported while bytes remain.
    if (b._WriterTerminated)
        return -1;
    // Set under the same lock as the empty check, so no write can slip in between unnoticed. The
    // reader must read until it gets 0 to be woken again.
    b.readerWaiting_ = true;
    return 0;
}

qint64 SlidingBuffer::ReadingStream::Position() const {
    std::lock_guard lock(_Parent->_SyncObj);
    return _CurrentPosition;
}

void SlidingBuffer::MarkAsTerminated() {
    std::unique_lock lock(_SyncObj);
    _WriterTerminated = true;
    monitor_.notify_one();
    // A reader waiting for more must come back once to collect the -1.
    WakeReaderIfAsked(lock);
}

void SlidingBuffer::Fail(const QString& error) {
    std::unique_lock lock(_SyncObj);
    // The first error is kept. Unlike normal termination, failing also discards the queued bytes,
    // so the reader sees the error at its next read.
    if (!error_)
        error_ = error;
    _WriterTerminated = true;
    _PendingSegments.clear();
    fill_ = 0;
    monitor_.notify_one();
    // The reader must learn of the failure even if it has not asked yet.
    readerWaiting_ = true;
    WakeReaderIfAsked(lock);
}

void SlidingBuffer::CloseReader() {
    std::lock_guard lock(_SyncObj);
    readerClosed_ = true;
    _PendingSegments.clear();
    fill_ = 0;
    // Releases a writer waiting for room, whose Write then returns Closed.
    monitor_.notify_all();
}

bool SlidingBuffer::IsFailed() const {
    std::lock_guard lock(_SyncObj);
    return error_.has_value();
}

QString SlidingBuffer::Error() const {
    std::lock_guard lock(_SyncObj);
    return error_.value_or(QString());
}

qint64 SlidingBuffer::Available() const {
    std::lock_guard lock(_SyncObj);
    // Sums the unread bytes; fill_ would be too high while a piece is partly read.
    qint64 n = 0;
    for (const Piece& p : _PendingSegments)
        n += p.count;
    return n;
}

void SlidingBuffer::SetReaderWake(std::function<void()> wake) {
    std::lock_guard lock(_SyncObj);
    readerWake_ = std::move(wake);
}

void SlidingBuffer::WakeReaderIfAsked(std::unique_lock<std::mutex>& lock) {
    if (!readerWaiting_ || !readerWake_)
        return;
    // Cleared so that one empty read causes one wake, however many writes follow.
    readerWaiting_ = false;
    // Copied and then called without the lock, so the wake may use the buffer and SetReaderWake
    // may replace it meanwhile. The caller's lock is then already released, so nothing guarded may
    // be touched after this call.
    const std::function<void()> wake = readerWake_;
    lock.unlock();
    wake();
}

}  // namespace Tamrik::MobileApp::Core
