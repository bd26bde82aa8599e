#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "help/HelpFile.h"
#include "help/Texts.h"

namespace help {

/// What the help viewer shows; the window draws exactly this.
struct ViewerState {
    QStringList topicList;       ///< List1: the titles, sorted without regard to case
    int selectedTopic = -1;      ///< the selected entry of topicList, -1 for none
    QString topic;               ///< the topic title label
    QStringList message;         ///< the lines of the current topic
    bool searchVisible = false;  ///< the "Search Topics" panel
    bool editVisible = false;    ///< the edit panel
    bool externalEdit = false;   ///< the help file is handed to the text editor ("OK Fine")
    int nextTopicIndex = 0;      ///< entry of topicList that the next Next selects
};

/// What a list of the viewer shows of the given lines: each line cut after lineLength
/// characters (marked with a trailing ellipsis), and, once the lines shown hold
/// characterBudget characters or lineBudget lines, one last entry of an ellipsis instead of
/// the rest. A damaged help file with megabytes in one topic thus cannot freeze the window;
/// printing still takes every line.
QStringList shownLines(const QStringList& lines, qsizetype lineLength = 10000,
                       qsizetype characterBudget = 200000, qsizetype lineBudget = 20000);

/// The help viewer without its window: the help file operations and the state they leave.
class HelpSession {
public:
    explicit HelpSession(const QString& programDir);

    const ViewerState& state() const { return state_; }
    const HelpFile& file() const { return file_; }

    /// Viewer start: checks the help file, creating it empty when it is missing.
    /// Anything but Opened means the viewer closes after the message of openMessage().
    HelpFile::OpenResult OpenHelpFile();
    static QString openMessage(HelpFile::OpenResult result);

    /// Fills the topic list with every title and shows the search panel.
    void ListTopics();

    /// Shows the first topic whose title matches; an empty title, or one that matches
    /// nothing, shows the topic list instead (the topic title then stays as it was).
    void ShowTopic(const QString& title);

    /// The user selected entry index of the topic list (-1: none).
    void selectEntry(int index);

    /// Hides the search panel and shows the selected entry's topic (none: the topic list).
    void SelectTopic();

    /// Selects entry nextTopicIndex (an index outside the list keeps the selection), steps
    /// the index on (back to 0 once it reaches the list's length), then SelectTopic.
    void NextTopic();

    /// Appends a topic and shows it. Returns the message to show: a refusal, or that the file
    /// was rewritten in UTF-8 to take it; empty when it simply worked.
    QString AppendTopic(const QString& title, const QString& body);

    /// Asks pickFile for a file to import (nullopt: cancelled) and appends its lines, then
    /// shows the topic named by editTitle. Returns the message to show, empty when none.
    QString ImportHelpText(const std::function<std::optional<QString>()>& pickFile,
                           const QString& editTitle);

    void hideSearch() { state_.searchVisible = false; }
    void showEdit() { state_.editVisible = true; }
    void hidePanels() { state_.searchVisible = state_.editVisible = false; }

    /// The help file is handed to the text editor, or taken back from it. While it is out,
    /// lookups read the file as it is on disk at that moment.
    void setExternalEdit(bool out) { state_.externalEdit = out; }

    /// The printed form of the current topic: an empty line, the heading (titleText and the
    /// date as mm-dd-yyyy), an empty line, then the topic's lines.
    QStringList printLines(const QDate& today) const;

private:
    HelpFile file_;
    ViewerState state_;
};

}  // namespace help
