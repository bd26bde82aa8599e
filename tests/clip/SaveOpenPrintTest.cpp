// Saving a selection to a file, opening a file into a box, printing.
#include <QAction>
#include <QDir>
#include <optional>

#include "BufferWindowFixture.h"

namespace cliptest {
namespace {

const QString kPrompt = QStringLiteral("This file already exists enter new filename: ");

using FileCommandTest = WindowFixture;

struct SaveCase {
    const char* name;
    std::optional<QByteArray> existing;  // pastoro.03 before the save
    QStringList answers;                 // to the "already exists" question
    QString written;                     // the file that gets the selection, empty: none
    QString message;                     // empty: no message
};

const SaveCase kSaves[] = {
    {"NewFile", std::nullopt, {}, "pastoro.03", "written to pastoro.03"},
    {"EmptyFileIsReplaced", QByteArray(), {}, "pastoro.03", "written to pastoro.03"},
    {"DefaultAgainThenTypedName",
     "old\r\n",
     {"pastoro.03", "keep.txt"},
     "keep.txt",
     "written to keep.txt"},
    {"EmptyAnswerEnds", "old\r\n", {""}, "", ""},
    {"TypedNameWithDirectory", "old\r\n", {"sub/x.txt"}, "sub/x.txt", "written to sub/x.txt"},
    {"TypedNameOfAnotherFullFile",
     "old\r\n",
     {"full.txt", "other.txt"},
     "other.txt",
     "written to other.txt"},
    {"TypedDirectoryIsNotAFreeName", "old\r\n", {"sub", "x"}, "x", "written to x"},
    {"WriteErrorEndsSilently", "old\r\n", {"missing/x.txt"}, "", ""},
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveTest : public WindowFixture, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, WritesTheSelectionWithLineEnds) {
    const SaveCase& c = GetParam();
    QDir(home.path()).mkdir("sub");
    home.write("full.txt", "full");
    if (c.existing) {
        home.write("pastoro.03", *c.existing);
    }
    for (const QString& answer : c.answers) {
        fakes.dialogs.answers.enqueue(answer);
    }
    // Buffer 3 is shown in the bottom row.
    setBuffers({"b0", "b1", "b2", "first line\nsecond line"}, 1);
    ASSERT_EQ(button("c", 2)->text(), "3");
    focus(Focus::Row2);
    action("menuall")->trigger();
    const QString lineBefore = message();

    click(button("Label1", 2));

    const QByteArray saved = "first line\r\nsecond line\r\n";
    if (!c.written.isEmpty()) {
        EXPECT_EQ(home.read(c.written), saved);
    }
    if (c.existing && c.written != "pastoro.03") {
        EXPECT_EQ(home.read("pastoro.03"), *c.existing);
    }
    EXPECT_EQ(home.read("full.txt"), "full");
    EXPECT_FALSE(home.exists("missing"));
    EXPECT_EQ(message(), c.message.isEmpty() ? lineBefore : c.message);

    // Each answer is asked about again, with the last name as the default.
    ASSERT_EQ(fakes.dialogs.questions.size(), c.answers.size());
    QString name = "pastoro.03";
    for (int i = 0; i < c.answers.size(); ++i) {
        const auto& q = fakes.dialogs.questions[i];
        EXPECT_EQ(q.prompt, kPrompt);
        EXPECT_EQ(q.title, "");
        EXPECT_EQ(q.defaultAnswer, name);
        name = c.answers[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Buffers, SaveTest, testing::ValuesIn(kSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandTest, SaveNamesBuffersAboveNineWithTheirNumber) {
    QStringList texts(18);
    texts[17] = "seventeen";
    setBuffers(texts, 15);
    focus(Focus::Row2);
    click(button("s", 2));
    click(button("Label1", 2));
    EXPECT_EQ(home.read("pastoro.17"), "seventeen\r\n");
    EXPECT_EQ(message(), "written to pastoro.17");
}

struct OpenFailure {
    const char* name;
    fake::Picker::Answer answer;  // a path relative to the test's folder
    QString message;
};

const OpenFailure kOpenFailures[] = {
    {"Cancelled", {"small.txt", true}, ""},
    {"NoPath", {"", false}, ""},
    {"MissingFile", {"missing.txt", false}, ""},
    {"Directory", {"sub", false}, ""},
    {"TooLarge", {"large.txt", false}, "File over 1 MiB: not opened."},
    // A box shows such a line only in part and never writes it back: the file would vanish.
    {"LineTooLong", {"long.txt", false}, "Line too long: not opened."},
};

void PrintTo(const OpenFailure& c, std::ostream* os) {
    *os << c.name;
}

class OpenFailureTest : public WindowFixture, public testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFailureTest, LeavesTheBoxAsItWas) {
    const OpenFailure& c = GetParam();
    QDir(home.path()).mkdir("sub");
    home.write("small.txt", "small");
    home.write("large.txt", QByteArray((1 << 20) + 1, 'x'));
    home.write("long.txt", "short\n" + QByteArray((1 << 16) + 1, 'y'));
    fakes.picker.answers.enqueue(
        {c.answer.path.isEmpty() ? QString() : home.file(c.answer.path), c.answer.cancelled});
    setBuffers({"zero", "one", "two"});
    focus(Focus::Row1);
    const QString lineBefore = message();

    action("menuopen")->trigger();

    EXPECT_EQ(fakes.picker.requests, QStringList{"*.*"});
    EXPECT_EQ(boxTexts(), (QStringList{"zero", "one", "two"}));
    EXPECT_EQ(message(), c.message.isEmpty() ? lineBefore : c.message);
    window->ShowBuffers(0);
    EXPECT_EQ(window->history().text(1), "one");
}

INSTANTIATE_TEST_SUITE_P(Buffers, OpenFailureTest, testing::ValuesIn(kOpenFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandTest, OpenLoadsTheWholeFileIntoTheFocusedBox) {
    home.write("note.txt",
               "line one\r\nline two gr\xc3\xb6\xc3\x9f"
               "e\r\n");
    fakes.picker.answers.enqueue({home.file("note.txt"), false});
    state.picker.pickerPattern = "?dir";
    // Buffer 2 is shown in the middle box.
    setBuffers({"b0", "b1", "b2", "b3"}, 1);
    focus(Focus::Row1);

    action("menuopen")->trigger();

    const QString loaded = QString::fromUtf8("line one\nline two größe\n");
    EXPECT_EQ(fakes.picker.requests, QStringList{"*.*"});
    EXPECT_EQ(t(1)->toPlainText(), loaded);
    EXPECT_EQ(boxTexts()[0], "b1");
    EXPECT_EQ(boxTexts()[2], "b3");
    // After scrolling away and back the buffer holds the file's text.
    window->ShowBuffers(5);
    window->ShowBuffers(1);
    EXPECT_EQ(window->history().text(2), loaded);
    EXPECT_EQ(t(1)->toPlainText(), loaded);
}

struct PrintCase {
    const char* name;
    platform::PrintOutcome outcome;
    QString message;  // empty: the line stays as it was, no beep
};

const PrintCase kPrints[] = {
    {"Printed", platform::PrintOutcome::Printed, ""},
    {"NoQueue", platform::PrintOutcome::NoQueue, "No printer is set up."},
    {"Refused", platform::PrintOutcome::Refused, "The printer did not accept the job."},
    {"Failed", platform::PrintOutcome::Failed, "Not printed: the printer failed."},
    {"NoAnswer", platform::PrintOutcome::NoAnswer, "The printer did not answer."},
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintOutcomeTest : public WindowFixture, public testing::WithParamInterface<PrintCase> {};

// The click returns before the job has an outcome; the outcome is told when it arrives.
TEST_P(PrintOutcomeTest, ClickReturnsAtOnceAndTheOutcomeIsToldWhenItArrives) {
    const PrintCase& p = GetParam();
    fakes.printer.outcome = p.outcome;
    fakes.printer.holdOutcomes = true;
    setBuffers({"zero", "one", "two"});
    focus(Focus::Row0);
    action("menuall")->trigger();
    const QString lineBefore = message();
    const int beeps = fakes.beeper.beeps;

    click(Image1());
    QCoreApplication::processEvents();
    EXPECT_EQ(message(), lineBefore);
    EXPECT_EQ(fakes.beeper.beeps, beeps);

    fakes.printer.releaseHeld();
    QCoreApplication::processEvents();
    EXPECT_EQ(message(), p.message.isEmpty() ? lineBefore : p.message);
    EXPECT_EQ(fakes.beeper.beeps, p.message.isEmpty() ? beeps : beeps + 1);
    EXPECT_EQ(boxTexts(), (QStringList{"zero", "one", "two"}));
    EXPECT_EQ(fakes.printer.printed,
              p.outcome == platform::PrintOutcome::Printed ? QStringList{"zero"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Print, PrintOutcomeTest, testing::ValuesIn(kPrints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandTest, AnOutcomeArrivingAfterTheWindowClosedIsDropped) {
    fakes.printer.outcome = platform::PrintOutcome::Failed;
    fakes.printer.holdOutcomes = true;
    setBuffers({"zero", "one", "two"});
    focus(Focus::Row0);
    action("menuall")->trigger();
    click(Image1());
    window.reset();
    fakes.printer.releaseHeld();
    QCoreApplication::processEvents();
    EXPECT_EQ(fakes.beeper.beeps, 0);
}

}  // namespace
}  // namespace cliptest
