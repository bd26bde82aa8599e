// Puts a text on the clipboard as another program would, optionally marked the way password
// managers mark secrets (the MIME part x-kde-passwordManagerHint = "secret" beside
// text/plain), which xclip cannot do. Prints "ready" once it owns the clipboard and keeps it
// until SECONDS pass or another program takes it.
// Usage: pastoro_clip_offer [--secret] TEXT SECONDS
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool secret = !args.isEmpty() && args.front() == QStringLiteral("--secret");
    if (secret) {
        args.pop_front();
    }
    bool ok = false;
    const int seconds = args.size() == 2 ? args[1].toInt(&ok) : 0;
    if (!ok || seconds <= 0) {
        std::fputs("usage: pastoro_clip_offer [--secret] TEXT SECONDS\n", stderr);
        return 2;
    }

    auto* data = new QMimeData;
    data->setText(args[0]);
    if (secret) {
        data->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data, QClipboard::Clipboard);
    if (!clipboard->ownsClipboard()) {
        std::fputs("pastoro_clip_offer: could not take the clipboard\n", stderr);
        return 1;
    }
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [&] {
        if (!clipboard->ownsClipboard()) {
            app.quit();
        }
    });
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}
