#include "clip/SaveOpenPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCursor>
#include <utility>

#include "app/SharedState.h"
#include "clip/BufferBox.h"
#include "platform/Platform.h"
#include "platform/Utf8Text.h"

namespace clip {

static_assert(kOpenLimitBytes == BufferBox::kShowLimit,
              "an opened file must fit the box whole, or it would never reach its buffer");
static_assert(BufferBox::kLineLimit == 65536, "kLineTooLongText names the line limit");

SaveOpenPrint::SaveOpenPrint(QWidget& window, BufferCommands& commands,
                             const BufferCommands::Boxes& boxes, platform::Platform& platform,
                             app::SharedState& state, ShownBuffer shownBuffer)
    : window_(window),
      commands_(commands),
      boxes_(boxes),
      platform_(platform),
      state_(state),
      shownBuffer_(std::move(shownBuffer)) {}

QByteArray SaveOpenPrint::fileBytes(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    lines += QStringLiteral("\r\n");
    return lines.toUtf8();
}

QString SaveOpenPrint::resolve(const QString& name) const {
    // Names without a directory live in the program's directory; the process's current
    // directory is left alone.
    return QDir(state_.programDir).absoluteFilePath(name);
}

bool SaveOpenPrint::existsWithContent(const QString& name) const {
    // An empty file counts as free and is replaced; a directory is never free.
    const QFileInfo info(resolve(name));
    return info.exists() && (info.isDir() || info.size() > 0);
}

void SaveOpenPrint::SaveSelection(int row) {
    if (!commands_.RowIsActive(row) || !commands_.HasSelection()) {
        return;
    }
    const QByteArray bytes = fileBytes(boxes_[std::size_t(row)]->selectedText());

    QString name = QStringLiteral("pastoro.%1").arg(shownBuffer_(row), 2, 10, QLatin1Char('0'));
    // Each answer is tested again: accepting the default unchanged only repeats the question.
    while (existsWithContent(name)) {
        name = platform_.dialogs.input(&window_, kFileExistsPrompt, QString(), name);
        if (name.isEmpty()) {
            return;
        }
    }

    // Written to a new file that replaces the old one only when complete; errors end silently.
    // The explicit flush matters: commit() reports success when its own flush runs out of
    // space, leaving an empty file behind the confirmation.
    QSaveFile file(resolve(name));
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        return;
    }
    commands_.message(kWrittenToText + name);
}

void SaveOpenPrint::SaveFocusedSelection() {
    const BufferBox* box = commands_.focusedBox();
    if (box == nullptr) {
        commands_.message(kNotActiveText);
        return;
    }
    SaveSelection(box->row());
}

void SaveOpenPrint::OpenIntoFocused() {
    // Without a focused box there is nowhere to load a file: the picker is not shown in vain.
    BufferBox* box = commands_.focusedBox();
    if (box == nullptr) {
        return;
    }
    state_.picker.pickerPattern = QStringLiteral("*.*");
    platform_.picker.pick(&window_, state_.picker);
    if (state_.picker.pickerCancelled || state_.picker.pickedPath.isEmpty()) {
        return;
    }
    const QFileInfo info(state_.picker.pickedPath);
    if (!info.isFile()) {
        return;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // Read one byte past the limit: the size of special files can't be trusted.
    QByteArray bytes = file.read(kOpenLimitBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return;
    }
    if (bytes.size() > kOpenLimitBytes) {
        commands_.message(kFileTooLargeText);
        return;
    }
    const QByteArray text = platform::heldUtf8(std::move(bytes));
    // A text the box could show only in part would never reach its buffer: the file would be
    // lost at the next refresh.
    if (BufferBox::shownLength(text) < text.size()) {
        commands_.message(kLineTooLongText);
        return;
    }
    box->showText(text);
}

void SaveOpenPrint::PrintSelection() {
    // The printer icon never takes the focus: this is the box last focused.
    const BufferBox* box = commands_.focusedBox();
    if (box == nullptr || !box->textCursor().hasSelection()) {
        commands_.message(kPrintNoSelectionText);
        return;
    }
    print(box->selectedText());
}

void SaveOpenPrint::PrintDropped(const QString& text) {
    if (!text.isEmpty()) {
        print(text);
    }
}

QString printOutcomeText(platform::PrintOutcome outcome) {
    switch (outcome) {
        case platform::PrintOutcome::Printed:
            return {};
        case platform::PrintOutcome::NoQueue:
            return kNoPrinterText;
        case platform::PrintOutcome::Refused:
            return kPrintRefusedText;
        case platform::PrintOutcome::NoAnswer:
            return kPrinterSilentText;
        case platform::PrintOutcome::Failed:
            break;
    }
    return kPrintFailedText;
}

void SaveOpenPrint::print(const QString& text) {
    // The window goes on at once; the job's outcome comes later, and only a failure is told.
    const auto tell = [this](platform::PrintOutcome outcome) {
        const QString failure = printOutcomeText(outcome);
        if (!failure.isEmpty()) {
            commands_.message(failure);
        }
    };
    platform_.printer.printText(text, {&window_, tell});
}

}  // namespace clip
