/*
 * Runs the picker's text rules against tables of cases, without opening a dialog. A request string
 * decides between directory and file mode; the other rules turn a directory, a name or a pattern
 * text into a finished path or a filter list. Each table row holds the input beside its exact
 * output, and rows are checked with EXPECT, so one bad row does not hide those after it.
 */
#include <gtest/gtest.h>

#include "picker/PickerRules.h"

namespace {

using picker::decideMode;

struct ModeCase {
    const char* request;
    bool dirMode;
    const char* patText;
    const char* label2;
    // What pickerPattern holds afterwards: an empty request comes back as "*.*", while "?dir"
    // stays as it is.
    const char* requestAfter;
};

TEST(PickerRules, RequestDecidesModeAndPattern) {
    const ModeCase cases[] = {
        {"", false, "*.*", "Files:", "*.*"},
        {"*.txt", false, "*.txt", "Files:", "*.txt"},
        {"?dir", true, "*.*", "Enter directory path:", "?dir"},
        // Only the exact request selects directory mode; anything else is a pattern.
        {"?DIR", false, "?DIR", "Files:", "?DIR"},
        {" ?dir", false, " ?dir", "Files:", " ?dir"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.request);
        const picker::ModeSetup setup = decideMode(QString::fromUtf8(c.request));
        EXPECT_EQ(setup.dirMode, c.dirMode);
        EXPECT_EQ(setup.patText, QString::fromUtf8(c.patText));
        EXPECT_EQ(setup.label2Text, QString::fromUtf8(c.label2));
        EXPECT_EQ(setup.pickerPattern, QString::fromUtf8(c.requestAfter));
    }
}

TEST(PickerRules, DirectoryResultEndsInExactlyOneSlash) {
    // However many slashes end the path, one is left; "//" ends as the root "/" and not as an
    // empty path.
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},
        {"//", "/"},
        {"/home/ann", "/home/ann/"},
        {"/home/ann/", "/home/ann/"},
        {"/home/ann//", "/home/ann/"},
    };
    for (const auto& [dir, expected] : cases) {
        EXPECT_EQ(picker::directoryResult(QString::fromUtf8(dir)), QString::fromUtf8(expected))
            << dir;
    }
}

TEST(PickerRules, JoinPutsExactlyOneSlashBetween) {
    // Slashes at the seam collapse whichever side they come from: "/tmp//" and "//new" give
    // "/tmp/new".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/", "new", "/new"},
        {"/tmp", "new", "/tmp/new"},
        {"/tmp/", "new", "/tmp/new"},
        {"/tmp", "/new", "/tmp/new"},
        {"/tmp//", "//new", "/tmp/new"},
        {"/tmp", "a b.txt", "/tmp/a b.txt"},
    };
    for (const auto& [dir, name, expected] : cases) {
        EXPECT_EQ(picker::joinPath(QString::fromUtf8(dir), QString::fromUtf8(name)),
                  QString::fromUtf8(expected))
            << dir << " + " << name;
    }
}

TEST(PickerRules, PatternTextBecomesNameFilters) {
    // "*.*" has to become "*", since as a wildcard it would leave out names without a dot. Blanks
    // and semicolons both separate, repeats are dropped, and the first order is kept.
    const std::pair<const char*, QStringList> cases[] = {
        {"*.*", {"*"}},
        {"", {"*"}},
        {"  ;; ", {"*"}},
        {"*.txt", {"*.txt"}},
        {"*.txt;*.md", {"*.txt", "*.md"}},
        {"*.txt *.md ; *.txt", {"*.txt", "*.md"}},
        {"*.hel;*.*", {"*.hel", "*"}},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(picker::nameFilters(QString::fromUtf8(pattern)), expected) << pattern;
    }
}

}  // namespace
