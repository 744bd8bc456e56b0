/*
 * Checks the byte queue between a writer and a reader that may run on different threads: how
 * capacity, time-outs, termination, failure and closure decide whether a side waits, goes on or
 * gets an error. Tests that need both sides at once put the writer on a std::thread and join it
 * before reading what it left. Blocking reads go through Read(); ReadAvailable() returns at once
 * and relies on a wake callback. The last test covers the byte order mark of the text helpers.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <thread>

#include "storage/cloud/SlidingBuffer.h"
#include "storage/cloud/Utilities.h"

using Tamrik::MobileApp::Core::SlidingBuffer;
using Tamrik::MobileApp::Core::Utilities;
using Kind = SlidingBuffer::StreamError::Kind;

namespace {

QByteArray Bytes(int n, char c = 'x') {
    return QByteArray(n, c);
}

// Empty on success, so EXPECT_FALSE(Write(...)) in the tests means that the write went through.
std::optional<SlidingBuffer::StreamError> Write(SlidingBuffer& b, const QByteArray& bytes) {
    return b.Writer().Write(bytes.constData(), bytes.size());
}

QByteArray Read(SlidingBuffer& b, int count) {
    QByteArray out(count, '\0');
    out.truncate(int(b.Reader().Read(out.data(), count)));
    return out;
}

}  // namespace

TEST(SlidingBufferTest, CapacityAllowsOneFullWriteAndNoMore) {
    SlidingBuffer full(65536);
    EXPECT_FALSE(Write(full, Bytes(65536)));
    SlidingBuffer over(65536);
    // One byte over the whole capacity can never fit, so the write is refused as TooMuchData
    // without storing a part of it.
    const auto error = Write(over, Bytes(65537));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::TooMuchData);
    EXPECT_EQ(error->message,
              "Too much data to be written to the SlidingBuffer (max buffer capacity=65536 bytes)");
    EXPECT_EQ(over.Writer().Position(), 0);

    // A capacity of zero or less means no limit. With a write time-out of 0, a write that had to
    // wait for room would fail at once.
    for (int capacity : {-1, 0}) {
        SlidingBuffer unbounded(capacity);
        unbounded.Writer().SetWriteTimeout(0);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(Write(unbounded, Bytes(100000))) << capacity;
        EXPECT_EQ(unbounded.Writer().Length(), 300000);
    }
}

TEST(SlidingBufferTest, WriterTimesOutAgainstAFullBufferNobodyReads) {
    SlidingBuffer b(16);
    ASSERT_FALSE(Write(b, Bytes(16)));
    b.Writer().SetWriteTimeout(100);
    QElapsedTimer clock;
    clock.start();
    // One byte is within the capacity but finds no room, so the writer waits out its 100 ms and
    // then gets TooFull. The bound of 90 leaves slack for timer rounding.
    const auto error = Write(b, Bytes(1));
    ASSERT_TRUE(error);
    EXPECT_GE(clock.elapsed(), 90);
    EXPECT_EQ(error->kind, Kind::TooFull);
    EXPECT_EQ(error->message,
              "the SlidingBuffer is too full and cannot accept 1 bytes. Empty the "
              "stream before filling it again.");
    EXPECT_EQ(b.Writer().Position(), 16);
}

TEST(SlidingBufferTest, ReaderGetsWhatIsThereAtTheEndAndWaitsForTheRestOtherwise) {
    {
        SlidingBuffer b(64);
        ASSERT_FALSE(Write(b, "abcd"));
        // The reader asks for 10 bytes and has 4; termination lets it return those 4 instead of
        // waiting for more. The next read gives nothing, which marks the end.
        std::thread writer([&] { b.MarkAsTerminated(); });
        EXPECT_EQ(Read(b, 10), "abcd");
        EXPECT_EQ(Read(b, 10), "");
        writer.join();
        EXPECT_EQ(Write(b, "e")->message, "cannot access a closed stream");
    }
    {
        SlidingBuffer b(64);
        ASSERT_FALSE(Write(b, "abcd"));
        b.Reader().SetReadTimeout(5000);
        std::thread writer([&] { Write(b, "efghij"); });
        EXPECT_EQ(Read(b, 10), "abcdefghij");
        writer.join();
    }
    {
        SlidingBuffer b(64);
        b.Reader().SetReadTimeout(50);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(Read(b, 10), "");
        EXPECT_GE(clock.elapsed(), 45);
    }
}

TEST(SlidingBufferTest, PartlyReadPieceKeepsItsWholeSizeAgainstTheCapacity) {
    SlidingBuffer b(10);
    std::vector<int> reads;
    b.DataRead.Subscribe([&](int n) { reads.push_back(n); });
    ASSERT_FALSE(Write(b, "12345678"));
    b.Writer().SetWriteTimeout(0);
    EXPECT_EQ(Read(b, 3), "123");
    // Only 5 bytes are unread, and 5 + 3 would fit into 10, but the partly read piece still counts
    // as 8, and 8 + 3 = 11 does not. Once its last 5 bytes are read, the piece is gone and the
    // same write succeeds.
    EXPECT_EQ(Write(b, "abc")->kind, Kind::TooFull);
    EXPECT_EQ(Read(b, 5), "45678");
    EXPECT_FALSE(Write(b, "abc"));
    EXPECT_EQ(reads, (std::vector<int>{3, 5}));
    EXPECT_EQ(b.Reader().Position(), 8);
}

// A reader that waits with a partly filled request must still let a writer that
// waits for room go on, or both wait until the reader's time-out.
TEST(SlidingBufferTest, TakingAPieceWakesAWriterWaitingForRoom) {
    SlidingBuffer b(8);
    b.Reader().SetReadTimeout(5000);
    std::thread writer([&] {
        for (const char* piece : {"aaaaaaaa", "bbbbbbbb", "cccc"})
            Write(b, piece);
    });
    QElapsedTimer clock;
    clock.start();
    // Each 8-byte piece fills the buffer, so the request for 20 completes only if taking a piece
    // frees its room at once. Finishing under 4000 ms shows that nobody sat out the 5000 ms
    // time-out.
    EXPECT_EQ(Read(b, 20), "aaaaaaaabbbbbbbbcccc");
    EXPECT_LT(clock.elapsed(), 4000);
    writer.join();
}

TEST(SlidingBufferTest, WriterFailureAndReaderClosureEndTheOtherSide) {
    SlidingBuffer failed(64);
    int wakes = 0;
    failed.SetReaderWake([&] { ++wakes; });
    char out[8];
    ASSERT_FALSE(Write(failed, "ab"));
    failed.Fail("disk gone");
    // The failure takes precedence over the two bytes still unread.
    EXPECT_EQ(failed.Reader().ReadAvailable(out, 8), -1);
    EXPECT_EQ(failed.Error(), "disk gone");
    EXPECT_EQ(wakes, 1);

    // A writer blocked on a full buffer is released when the reader goes away.
    SlidingBuffer closed(4);
    ASSERT_FALSE(Write(closed, "abcd"));
    std::optional<SlidingBuffer::StreamError> error;
    std::thread writer([&] { error = Write(closed, "e"); });
    // Whether the writer is already blocked or has yet to start, it must end with Closed. The
    // error is read only after join().
    closed.CloseReader();
    writer.join();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::Closed);
}

TEST(SlidingBufferTest, NonBlockingReadAsksForAWakeWhenEmpty) {
    SlidingBuffer b(64);
    int wakes = 0;
    b.SetReaderWake([&] { ++wakes; });
    char out[8];
    ASSERT_FALSE(Write(b, "ab"));
    EXPECT_EQ(wakes, 0);
    EXPECT_EQ(b.Reader().ReadAvailable(out, 8), 2);
    // A result of 0 means nothing yet, and it arms one wake: the write of "c" uses it up, so "d"
    // raises none. A result of -1 means the end, and IsFailed() tells a normal end from a failure.
    EXPECT_EQ(b.Reader().ReadAvailable(out, 8), 0);
    ASSERT_FALSE(Write(b, "c"));
    EXPECT_EQ(wakes, 1);
    ASSERT_FALSE(Write(b, "d"));
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(b.Reader().ReadAvailable(out, 8), 2);
    b.MarkAsTerminated();
    EXPECT_EQ(b.Reader().ReadAvailable(out, 8), -1);
    EXPECT_FALSE(b.IsFailed());
}

TEST(SlidingBufferTest, TextStreamsCarryAByteOrderMark) {
    // The literal is split because a hex escape takes every hex digit after it, and a, b and c are
    // hex digits.
    EXPECT_EQ(Utilities::StringToStream("abc"), QByteArray("\xEF\xBB\xBF"
                                                           "abc"));
    EXPECT_EQ(Utilities::StreamToString("\xEF\xBB\xBF"
                                        "abc"),
              "abc");
    EXPECT_EQ(Utilities::StreamToString("abc"), "abc");
}
