// Prints its argument with the real printer of the platform layer, on the default queue.
// Exit status 0 when the job was accepted; otherwise the error text goes to stderr.
#include <QApplication>
#include <cstdio>

#include "platform/QtPlatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: print_text_tool TEXT\n", stderr);
        return 2;
    }
    platform::QtPrinter printer;
    QString error;
    if (!printer.printText(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
