// Pastoro: collects what passes through the clipboard while its window is minimised.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <vector>

#include "AccessoryWindows.h"
#include "RemoteControl.h"
#include "app/CommandLine.h"
#include "app/ProgramDir.h"
#include "app/RemoteClient.h"
#include "app/SharedState.h"
#include "app/SharedValues.h"
#include "clip/MainWindow.h"
#include "help/HelpFile.h"
#include "picker/PickerDialogHost.h"
#include "platform/QtPlatform.h"
#include "platform/x11/X11Clipboard.h"

namespace {

/// The display Qt was told to use, if any (-display NAME among Qt's own options).
QByteArray displayOption(const std::vector<std::string>& qtArgs) {
    for (std::size_t i = 0; i + 1 < qtArgs.size(); ++i) {
        if (qtArgs[i] == "-display") {
            return QByteArray::fromStdString(qtArgs[i + 1]);
        }
    }
    return {};
}

/// On X11 the clipboard is read on a connection of its own, so that no owner can hold the
/// windows up; elsewhere through Qt.
std::unique_ptr<platform::Clipboard> chooseClipboard(const std::vector<std::string>& qtArgs) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = platform::x11::X11Clipboard::open(displayOption(qtArgs))) {
            return x11;
        }
    }
    return std::make_unique<platform::QtClipboard>();
}

/// The real platform over Qt. The picker only keeps the reference until its first use.
struct RealPlatform {
    explicit RealPlatform(const std::vector<std::string>& qtArgs)
        : clipboard(chooseClipboard(qtArgs)) {}

    platform::QtDialogs dialogs{app::titleText};
    std::unique_ptr<platform::Clipboard> clipboard;
    platform::QtBeeper beeper;
    platform::SystemClock clock;
    platform::QtProcess process;
    platform::QtWindowOrder windowOrder;
    platform::QtScreenMetrics screen;
    platform::QtPrinter printer;
    picker::PickerDialogHost picker{platform};
    platform::Platform platform{dialogs,     *clipboard, beeper,  clock, process,
                                windowOrder, screen,     printer, picker};
};

}  // namespace

int main(int argc, char** argv) {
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

    // A minimised Wayland client may not read the clipboard: use X11 unless the user chose.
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
    QApplication::setApplicationName(QStringLiteral("pastoro"));
    QApplication::setApplicationVersion(QStringLiteral("2.10"));
    QApplication::setDesktopFileName(QStringLiteral("pastoro"));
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

    RealPlatform real(cli.qtArgs);
    AccessoryWindows accessories(real.platform, state);
    clip::MainWindow window(real.platform, state, accessories);
    if (!window.load()) {
        return 1;
    }
    RemoteControl remote(window, *real.clipboard);
    remote.listen(state.programDir);
    window.showAtStart();
    return QApplication::exec();
}
