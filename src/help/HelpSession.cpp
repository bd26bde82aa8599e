/*
 * Keeps the help viewer's state apart from its window: operations read or extend the help file and
 * leave their outcome in state_, which the window then draws. Selecting, stepping, appending and
 * importing lead to ShowTopic, which falls back to ListTopics when no topic matches. That fallback
 * opens the search panel, so callers close panels before ShowTopic, not after it.
 */
#include "help/HelpSession.h"

#include "app/SharedValues.h"

namespace help {

QStringList shownLines(const QStringList& lines, qsizetype lineLength, qsizetype characterBudget,
                       qsizetype lineBudget) {
    const QString ellipsis(QChar(0x2026));
    QStringList shown;
    qsizetype characters = 0;
    for (const QString& line : lines) {
        // The budgets are checked before a line is added, so the last line may overrun the
        // character budget. With the defaults, twenty lines of 15000 characters are cut to 10001
        // each and make 200020; a twenty-first is replaced by the lone ellipsis.
        if (characters >= characterBudget || shown.size() >= lineBudget) {
            shown.push_back(ellipsis);
            break;
        }
        shown.push_back(line.size() > lineLength ? line.left(lineLength) + ellipsis : line);
        characters += shown.back().size();
    }
    return shown;
}

HelpSession::HelpSession(const QString& programDir) : file_(programDir) {}

HelpFile::OpenResult HelpSession::OpenHelpFile() {
    return file_.open();
}

QString HelpSession::openMessage(HelpFile::OpenResult result) {
    switch (result) {
        case HelpFile::OpenResult::Opened:
            return {};
        case HelpFile::OpenResult::Created:
            return kCreatingHelpFileText;
        case HelpFile::OpenResult::Unreadable:
            return kCantOpenHelpText;
        case HelpFile::OpenResult::CannotCreate:
            return kCantCreateHelpText;
    }
    return {};
}

void HelpSession::ListTopics() {
    state_.topicList.clear();
    // An index into the old list means nothing in the new one. nextTopicIndex is kept, so Next
    // goes on from where it was.
    state_.selectedTopic = -1;
    state_.searchVisible = true;
    state_.topicList = sortedTitles(file_.titles());
}

void HelpSession::ShowTopic(const QString& title) {
    state_.message.clear();
    std::optional<Topic> found;
    // Without this check a blank title would match a stored title line that holds just ".".
    if (!isBlankTitle(title)) {
        found = file_.topic(title);
    }
    if (!found) {
        ListTopics();
        return;
    }
    // This is the title as asked for, so its letter case may differ from the stored one.
    state_.topic = title;
    state_.message = found->lines;
}

void HelpSession::selectEntry(int index) {
    state_.selectedTopic = index >= 0 && index < state_.topicList.size() ? index : -1;
}

void HelpSession::SelectTopic() {
    state_.searchVisible = false;
    const int index = state_.selectedTopic;
    ShowTopic(index >= 0 && index < state_.topicList.size() ? state_.topicList.at(index)
                                                            : QString());
}

// With three titles and nextTopicIndex at 2, entry 2 is selected and the index goes to 3, then
// back to 0. Picking an entry by hand does not move the index.
void HelpSession::NextTopic() {
    const int count = int(state_.topicList.size());
    if (state_.nextTopicIndex >= 0 && state_.nextTopicIndex < count) {
        state_.selectedTopic = state_.nextTopicIndex;
    }
    // Wrap also when the list was refilled shorter than the index, so Next keeps stepping.
    ++state_.nextTopicIndex;
    if (state_.nextTopicIndex >= count) {
        state_.nextTopicIndex = 0;
    }
    SelectTopic();
}

QString HelpSession::AppendTopic(const QString& title, const QString& body) {
    QString said;
    switch (file_.appendTopic(title, body)) {
        case HelpFile::AppendResult::NoTitle:
            return kNeedTitleText;
        case HelpFile::AppendResult::CannotAppend:
            return kCantAppendText;
        case HelpFile::AppendResult::AppendedInUtf8:
            said = kNowUtf8Text;
            break;
        case HelpFile::AppendResult::Appended:
            break;
    }
    // Refusals have returned by now with the panels still open, so the typed text can be
    // corrected. If an older topic has the same title, that one is shown, as the lookup takes the
    // first match.
    hidePanels();
    ShowTopic(title);
    return said;
}

QString HelpSession::ImportHelpText(const std::function<std::optional<QString>()>& pickFile,
                                    const QString& editTitle) {
    // Asked before the picker opens, so the user does not choose a file in vain; importFrom can
    // still report the same failure later.
    if (!file_.canAppend()) {
        return kCantAppendText;
    }
    const std::optional<QString> picked = pickFile ? pickFile() : std::nullopt;
    if (!picked) {
        return {};
    }
    switch (file_.importFrom(*picked)) {
        case HelpFile::ImportResult::CannotRead:
            return kCantImportText;
        case HelpFile::ImportResult::CannotAppend:
            return kCantAppendText;
        case HelpFile::ImportResult::Imported:
            break;
    }
    hidePanels();
    ShowTopic(editTitle);
    return {};
}

QStringList HelpSession::printLines(const QDate& today) const {
    QStringList lines{QString(),
                      QStringLiteral("  ") + app::titleText + QStringLiteral("  ") +
                          today.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char(' ') +
                          state_.topic,
                      QString()};
    // After a failed lookup there are no lines to add, while the heading still names the earlier
    // topic.
    lines += state_.message;
    return lines;
}

}  // namespace help
