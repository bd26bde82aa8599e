// Pastoro: collects what passes through the clipboard while its window is minimised.
#include <QApplication>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AccessoryWindows.h"
#include "ClipboardChoice.h"
#include "RemoteControl.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/ProgramDir.h"
#include "app/RemoteClient.h"
#include "app/SharedState.h"
#include "app/SharedValues.h"
#include "clip/MainWindow.h"
#include "clip/Texts.h"
#include "help/HelpFile.h"
#include "picker/PickerDialogHost.h"
#include "platform/FallbackClipboard.h"
#include "platform/Look.h"
#include "platform/QtPlatform.h"
#include "platform/TextPrintJob.h"
#include "platform/Translation.h"
#include "platform/portal/PortalGlobalShortcut.h"
#include "platform/x11/X11GlobalShortcut.h"
#include "platform/x11/X11Paster.h"

namespace {

/// Pasting into other programs works where the windows and those programs share an X server
/// without Wayland in between; elsewhere a chosen clip only goes on the clipboard.
std::unique_ptr<platform::Paster> choosePaster() {
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !waylandSession()) {
        return std::make_unique<platform::X11Paster>();
    }
    return std::make_unique<platform::NoPaster>();
}

/// The pop-up's global key: grabbed on X11 where no Wayland compositor stands between the
/// windows and the other programs; on Wayland asked of the desktop portal (which may not offer
/// it: then none).
std::unique_ptr<platform::GlobalShortcut> chooseShortcut() {
    if (waylandSession()) {
        return std::make_unique<platform::portal::PortalGlobalShortcut>();
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return std::make_unique<platform::X11GlobalShortcut>();
    }
    return std::make_unique<platform::NoGlobalShortcut>();
}

/// The real platform over Qt. The picker only keeps the reference until its first use.
struct RealPlatform {
    explicit RealPlatform(ClipboardChoice choice) : clipboardChoice(std::move(choice)) {}

    platform::QtDialogs dialogs{app::titleText};
    ClipboardChoice clipboardChoice;
    platform::Clipboard& clipboard = *clipboardChoice.clipboard;
    platform::QtBeeper beeper;
    platform::SystemClock clock;
    RealProcess process;
    platform::QtWindowOrder windowOrder;
    platform::QtScreenMetrics screen;
    platform::QtPrinter printer{QCoreApplication::applicationFilePath()};
    picker::PickerDialogHost picker{platform};
    std::unique_ptr<platform::Paster> paster = choosePaster();
    std::unique_ptr<platform::GlobalShortcut> shortcut = chooseShortcut();
    platform::Platform platform{dialogs, clipboard, beeper, clock,   process,  windowOrder,
                                screen,  printer,   picker, *paster, *shortcut};
};

/// Runs `say` with the program's translation for the user's locale loaded: Qt Core only, no
/// display is opened.
template <class Say>
int inUsersLanguage(const char* program, Say say) {
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QCoreApplication core(argc, argv);
    platform::loadUsersTranslation();
    return say();
}

QByteArray translated(const std::string& source) {
    return QCoreApplication::translate("CommandLine", source.c_str()).toUtf8();
}

/// What the command line asks for besides running: the exit code, or nothing to run the
/// program.
std::optional<int> answerWithoutWindows(const app::CommandLine& cli, const char* program) {
    switch (cli.action) {
        case app::CommandLine::Action::Help:
            return inUsersLanguage(program, [] {
                std::fputs(translated(app::usageText()).constData(), stdout);
                return 0;
            });
        case app::CommandLine::Action::Version:
            std::puts(app::titleText.toUtf8().constData());
            return 0;
        case app::CommandLine::Action::Error:
            return inUsersLanguage(program, [&cli] {
                const std::string error =
                    app::filledIn(translated(cli.errorSource).toStdString(), cli.errorArguments);
                std::fprintf(stderr, "pastoro: %s\n%s\n", error.c_str(),
                             translated(QT_TRANSLATE_NOOP("CommandLine", "Try 'pastoro --help'."))
                                 .constData());
                return cli.errorExitCode;
            });
        case app::CommandLine::Action::Remote:
            return app::runRemoteCommand(cli.home, cli.request, program);
        case app::CommandLine::Action::Run:
            break;
    }
    return std::nullopt;
}

/// The exit code of an answer printed on stdout, or 1 when it could not all be written (a full
/// disk, a closed pipe): buffered output fails only here, at the flush.
int closeStdout(int exitCode) {
    const bool unwritten = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    const bool unclosed = std::fclose(stdout) != 0;
    if ((unwritten || unclosed) && exitCode == 0) {
        const int why = errno;
        return inUsersLanguage("pastoro", [why] {
            std::fprintf(
                stderr, "pastoro: %s\n",
                qPrintable(QCoreApplication::translate("main", "could not write the output: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(why)))));
            return 1;
        });
    }
    return exitCode;
}

/// The options Qt is given: the program's name and Qt's own options from the command line.
struct QtArguments {
    QtArguments(char* program, std::vector<std::string> options) : strings(std::move(options)) {
        pointers.push_back(program);
        for (std::string& option : strings) {
            pointers.push_back(option.data());
        }
        count = int(pointers.size());
        pointers.push_back(nullptr);
    }
    std::vector<std::string> strings;
    std::vector<char*> pointers;
    int count = 0;
};

void nameTheApplication() {
    // One light look in every window and dialog, whatever the desktop's theme.
    platform::useProgramPalette();
    QApplication::setApplicationName(QStringLiteral("pastoro"));
    QApplication::setApplicationVersion(QStringLiteral("2.10"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.pastoro.Pastoro"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::loadUsersTranslation();
}

/// A fresh program directory gets the shipped help text.
void provideShippedHelp(const QString& programDir) {
    for (const QString& shipped :
         help::shippedHelpCandidates(QCoreApplication::applicationDirPath())) {
        if (QFileInfo::exists(shipped)) {
            help::ensureShippedHelp(programDir, shipped);
            return;
        }
    }
}

/// The windows, the clipboard and the running copy's socket, until File Exit.
int runProgram(const app::CommandLine& cli, app::SharedState& state) {
    RealPlatform real(chooseClipboard(cli.clipboard, cli.qtArgs));
    // A Wayland compositor may never minimise a window: there captures go on while no
    // Pastoro window is active.
    state.captureWhileInactive = waylandSession();
    AccessoryWindows accessories(real.platform, state);
    clip::MainWindow window(real.platform, state, accessories);
    RemoteControl remote(window);
    real.process.onLockTaken = [&remote, &state] { remote.listen(state.programDir); };
    if (!window.load()) {
        return 1;
    }
    window.setSelectionSource(real.clipboardChoice.selection.get(),
                              real.clipboardChoice.buttonHeld);
    remote.startAnswering();
    window.showAtStart();
    if (!real.clipboardChoice.notice.isEmpty()) {
        window.showNotice(real.clipboardChoice.notice, real.clipboardChoice.detail);
    }
    if (platform::FallbackClipboard* fallback = real.clipboardChoice.fallback) {
        QObject::connect(fallback, &platform::FallbackClipboard::switched, &window, [&window] {
            window.showNotice(clip::kWaylandLostNotice, clip::kWaylandLostDetail);
        });
    }
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Text print jobs run in a copy of this program (see QtPrinter).
    if (const std::optional<int> printJob = platform::textjob::runIfAsked(argc, argv)) {
        return *printJob;
    }
    const app::CommandLine cli = app::parseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (const std::optional<int> answered = answerWithoutWindows(cli, argv[0])) {
        return closeStdout(*answered);
    }

    const app::DisplayEnvironment environment{
        qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
        qEnvironmentVariable("DISPLAY").toStdString(),
        qEnvironmentVariable("WAYLAND_DISPLAY").toStdString()};
    if (const std::optional<app::MissingDisplay> missing =
            app::missingDisplay(cli.qtArgs, environment)) {
        return inUsersLanguage(argv[0], [&missing] {
            QString text = QCoreApplication::translate("DisplayCheck", missing->text);
            if (!missing->platform.empty()) {
                text = text.arg(QString::fromStdString(missing->platform));
            }
            std::fprintf(stderr, "pastoro: %s\n", qPrintable(text));
            return 1;
        });
    }

    // The windows stay on X11 (through XWayland on a Wayland desktop), where placing,
    // minimising and stay-on-top work, unless the user chose otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QtArguments qtArguments(argv[0], cli.qtArgs);
    QApplication application(qtArguments.count, qtArguments.pointers.data());
    nameTheApplication();

    app::SharedState state;
    state.programDir = app::resolveProgramDir(QString::fromStdString(cli.home));
    if (state.programDir.isEmpty()) {
        const QString text =
            cli.home.empty()
                ? QCoreApplication::translate("main", "no usable program directory")
                : QCoreApplication::translate("main", "no usable program directory: %1")
                      .arg(QString::fromStdString(cli.home));
        std::fprintf(stderr, "pastoro: %s\n", qPrintable(text));
        return 2;
    }
    if (!cli.home.empty()) {
        state.givenHome = state.programDir;
    }
    state.startMinimized = cli.minimized;
    provideShippedHelp(state.programDir);
    return runProgram(cli, state);
}
