#pragma once

#include <QString>
#include <functional>

#include "clip/BufferCommands.h"

class QWidget;

namespace app {
struct SharedState;
}
namespace platform {
struct Platform;
enum class PrintOutcome;
}  // namespace platform

namespace clip {

/// A file larger than this does not fit a buffer box (see BufferBox::kShowLimit): every byte
/// gives at most one character.
inline constexpr qint64 kOpenLimitBytes = qint64(1) << 20;

/// The message-line text for a print job's outcome; empty text for a job that printed.
QString printOutcomeText(platform::PrintOutcome outcome);

/// Writing a selection to a file, loading a file into a box, and printing.
class SaveOpenPrint {
public:
    using ShownBuffer = std::function<int(int row)>;

    SaveOpenPrint(QWidget& window, BufferCommands& commands, const BufferCommands::Boxes& boxes,
                  platform::Platform& platform, app::SharedState& state, ShownBuffer shownBuffer);

    /// Writes the selection of row's box to "pastoro." + the buffer number (two digits) in the
    /// program's directory, asking for another name while that file exists and is not empty.
    void SaveSelection(int row);
    /// SaveSelection for the focused box's row (File Save buffer).
    void SaveFocusedSelection();
    /// Loads a file chosen with the picker into the focused box.
    void OpenIntoFocused();
    /// Prints the selection of the box last focused. Returns at once; a failure is reported in
    /// the message line when the job's outcome arrives.
    void PrintSelection();
    /// Prints text dropped on the printer icon, like PrintSelection.
    void PrintDropped(const QString& text);

    /// The saved form of a selection: CR LF line ends and one CR LF at the end, UTF-8.
    static QByteArray fileBytes(const QString& text);

private:
    QString resolve(const QString& name) const;
    bool existsWithContent(const QString& name) const;
    void print(const QString& text);

    QWidget& window_;
    BufferCommands& commands_;
    BufferCommands::Boxes boxes_;
    platform::Platform& platform_;
    app::SharedState& state_;
    ShownBuffer shownBuffer_;
};

}  // namespace clip
