// Pastoro: collects what passes through the clipboard while its window is minimised.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "AccessoryWindows.h"
#include "ClipboardChoice.h"
#include "RemoteControl.h"
#include "app/CommandLine.h"
#include "app/ProgramDir.h"
#include "app/RemoteClient.h"
#include "app/SharedState.h"
#include "app/SharedValues.h"
#include "clip/MainWindow.h"
#include "help/HelpFile.h"
#include "picker/PickerDialogHost.h"
#include "platform/Look.h"
#include "platform/QtPlatform.h"
#include "platform/TextPrintJob.h"

namespace {

/// The real platform over Qt. The picker only keeps the reference until its first use.
struct RealPlatform {
    explicit RealPlatform(ClipboardChoice choice) : clipboardChoice(std::move(choice)) {}

    platform::QtDialogs dialogs{app::titleText};
    ClipboardChoice clipboardChoice;
    platform::Clipboard& clipboard = *clipboardChoice.clipboard;
    platform::QtBeeper beeper;
    platform::SystemClock clock;
    platform::QtProcess process;
    platform::QtWindowOrder windowOrder;
    platform::QtScreenMetrics screen;
    platform::QtPrinter printer{QCoreApplication::applicationFilePath()};
    picker::PickerDialogHost picker{platform};
    platform::Platform platform{dialogs,     clipboard, beeper,  clock, process,
                                windowOrder, screen,    printer, picker};
};

}  // namespace

int main(int argc, char** argv) {
    // Text print jobs run in a copy of this program (see QtPrinter).
    if (const std::optional<int> printJob = platform::textjob::runIfAsked(argc, argv)) {
        return *printJob;
    }
    const std::vector<std::string> args(argv, argv + argc);
    const app::CommandLine cli = app::parseCommandLine(args);
    switch (cli.action) {
        case app::CommandLine::Action::Help:
            std::fputs(app::usageText().c_str(), stdout);
            return 0;
        case app::CommandLine::Action::Version:
            std::puts(app::titleText.toUtf8().constData());
            return 0;
        case app::CommandLine::Action::Error:
            std::fprintf(stderr, "pastoro: %s\nTry 'pastoro --help'.\n", cli.error.c_str());
            return cli.errorExitCode;
        case app::CommandLine::Action::Remote:
            return app::runRemoteCommand(cli.home, cli.request, argv[0]);
        case app::CommandLine::Action::Run:
            break;
    }

    // The windows stay on X11 (through XWayland on a Wayland desktop), where placing,
    // minimising and stay-on-top work, unless the user chose otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    std::vector<char*> qtArgv{argv[0]};
    std::vector<std::string> qtArgs = cli.qtArgs;
    for (std::string& arg : qtArgs) {
        qtArgv.push_back(arg.data());
    }
    int qtArgc = int(qtArgv.size());
    qtArgv.push_back(nullptr);

    QApplication application(qtArgc, qtArgv.data());
    // One light look in every window and dialog, whatever the desktop's theme.
    platform::useProgramPalette();
    QApplication::setApplicationName(QStringLiteral("pastoro"));
    QApplication::setApplicationVersion(QStringLiteral("2.10"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.pastoro.Pastoro"));
    QApplication::setQuitOnLastWindowClosed(false);

    app::SharedState state;
    state.programDir = app::resolveProgramDir(QString::fromStdString(cli.home));
    if (state.programDir.isEmpty()) {
        std::fprintf(stderr, "pastoro: no usable program directory%s%s\n",
                     cli.home.empty() ? "" : ": ", cli.home.c_str());
        return 2;
    }

    // A fresh program directory gets the shipped help text.
    for (const QString& shipped :
         help::shippedHelpCandidates(QCoreApplication::applicationDirPath())) {
        if (QFileInfo::exists(shipped)) {
            help::ensureShippedHelp(state.programDir, shipped);
            break;
        }
    }

    RealPlatform real(chooseClipboard(cli.clipboard, cli.qtArgs));
    // A Wayland compositor may never minimise a window: there captures go on while no
    // Pastoro window is active.
    state.captureWhileInactive = waylandSession();
    AccessoryWindows accessories(real.platform, state);
    clip::MainWindow window(real.platform, state, accessories);
    if (!window.load()) {
        return 1;
    }
    window.setSelectionSource(real.clipboardChoice.selection.get(),
                              real.clipboardChoice.buttonHeld);
    RemoteControl remote(window, real.clipboard);
    remote.listen(state.programDir);
    window.showAtStart();
    if (!real.clipboardChoice.notice.isEmpty()) {
        window.showNotice(real.clipboardChoice.notice, real.clipboardChoice.detail);
    }
    return QApplication::exec();
}
