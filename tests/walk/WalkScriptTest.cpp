// Reading a walk and reporting the line of a failing step.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextStream>

#include "walk/WalkRunner.h"
#include "walk/WalkScript.h"

namespace {

using namespace walk;

// Checks how walk text becomes numbered steps and how a runner carries them out. Parsing splits
// each step into a verb, its words and the raw rest; the runner then calls the function registered
// for the verb, which returns an empty string on success or the error text. The runner tests write
// a walk to a temporary folder, run it and compare the exit code and the captured standard output.
TEST(WalkScript, StepsKeepTheirLineNumbersAndQuotedTexts) {
    const WalkScript script =
        WalkScript::parse(QStringLiteral("# a comment\n"
                                         "\n"
                                         "  wait 0.5  \n"
                                         "expect label \"two words\"\n"
                                         "expect label \"\"\n"
                                         "quit"));
    ASSERT_EQ(script.lines.size(), 4u);
    EXPECT_EQ(script.lines[0].number, 3);
    EXPECT_EQ(script.lines[0].verb, "wait");
    EXPECT_EQ(script.lines[0].words, QStringList{"0.5"});
    EXPECT_EQ(script.lines[1].number, 4);
    EXPECT_EQ(script.lines[1].words, (QStringList{"label", "two words"}));
    // The rest keeps the quotes that the split words lose.
    EXPECT_EQ(script.lines[1].rest, "label \"two words\"");
    // An empty pair of quotes still counts as a word, so an expected empty text is not lost.
    EXPECT_EQ(script.lines[2].words, (QStringList{"label", ""}));
    EXPECT_EQ(script.lines[3].verb, "quit");
    EXPECT_TRUE(script.lines[3].words.isEmpty());

    const auto until = splitHeadMiddleTail(QStringLiteral("label \"some text\" 5"));
    ASSERT_TRUE(until);
    EXPECT_EQ(until->head, "label");
    EXPECT_EQ(until->middle, "some text");
    EXPECT_EQ(until->tail, "5");
    // Without a quoted middle part there is no result.
    EXPECT_FALSE(splitHeadMiddleTail(QStringLiteral("label 5")));
    const auto doStep = splitHeadRest(QStringLiteral("changeView  REVIEW"));
    ASSERT_TRUE(doStep);
    EXPECT_EQ(doStep->first, "changeView");
    EXPECT_EQ(doStep->second, "REVIEW");
}

TEST(WalkRunner, StopsAtTheFirstFailingStepAndNamesItsLine) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("failing.walk"));
    {
        // The inner block closes the file, so its whole text is on disk before the runner reads
        // it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&f) << "# two steps pass, the third fails\n"
                           "note one\n"
                           "note two\n"
                           "\n"
                           "fail because\n"
                           "note three\n";
    }
    WalkRunner runner(nullptr, {file, true, dir.path()}, nullptr);
    QStringList ran;
    // The list is captured by reference and shows which notes ran; the one after the failing step
    // must be missing from it.
    runner.addStep(QStringLiteral("note"), [&ran](const WalkLine& line) {
        ran << line.rest;
        return QString();
    });
    runner.addStep(QStringLiteral("fail"),
                   [](const WalkLine& line) { return QStringLiteral("it failed ") + line.rest; });

    testing::internal::CaptureStdout();
    const int result = runner.run();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ran, (QStringList{"one", "two"}));
    EXPECT_EQ(output, "walk: line 5: it failed because\n");

    WalkRunner unknown(nullptr, {file, true, dir.path()}, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(unknown.run(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "walk: line 2: unknown step \"note\"\n");
}

// The benchmarks' frame count: the frames since the last `frames` step, anew after each.
TEST(WalkRunner, CountsTheFramesBetweenFramesSteps) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("frames.walk"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&f) << "wait 0.1\nframes first\nwait 0.05\nframes second\nframes none\n";
    }
    // No steps are added here: wait and frames are the runner's own.
    WalkRunner runner(nullptr, {file, true, dir.path()}, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(runner.run(), 0);
    const QStringList lines = QString::fromStdString(testing::internal::GetCapturedStdout())
                                  .split(u'\n', Qt::SkipEmptyParts);
    // The three frames steps give the first three lines; the text of the fourth is not checked.
    ASSERT_EQ(lines.size(), 4);
    // The window's first frame starts the count; six frames of 1/60 s make 0.1 s.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("frames first: 6 frames, the longest ")))
        << qPrintable(lines[0]);
    // The count began anew, so 0.05 s at 1/60 s a frame makes 3, not 9. Only the start is
    // compared, as the longest frame time can vary.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("frames second: 3 frames,")))
        << qPrintable(lines[1]);
    EXPECT_EQ(lines[2], QStringLiteral("frames none: 0 frames, the longest 0.0 ms"));
}

}  // namespace
