/*
 * Holds the picker's decisions that need no window: which mode a request means, how paths are
 * joined and how a pattern text becomes name filters. The functions keep no state between calls,
 * apart from one compiled expression.
 */
#include "picker/PickerRules.h"

#include "picker/Texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace picker {

ModeSetup decideMode(const QString& pickerPattern) {
    ModeSetup setup;
    setup.pickerPattern = pickerPattern;
    setup.dirMode = pickerPattern == dirRequest;
    if (setup.dirMode) {
        setup.patText = allFiles;
        setup.label2Text = kDirectoryPathLabel;
        return setup;
    }
    if (setup.pickerPattern.isEmpty()) {
        setup.pickerPattern = allFiles;
    }
    setup.patText = setup.pickerPattern;
    setup.label2Text = QCoreApplication::translate("PickerForm", kFilesLabel);
    return setup;
}

static QString withoutTrailingSlashes(QString dir) {
    // The root loses its only slash and becomes empty, so adding "/" in the callers gives "/"
    // again and not "//".
    while (dir.endsWith(u'/')) {
        dir.chop(1);
    }
    return dir;
}

QString directoryResult(const QString& dir) {
    return withoutTrailingSlashes(dir) + u'/';
}

QString joinPath(const QString& dir, const QString& name) {
    QString tail = name;
    // A leading slash does not make the name absolute: "/usr" with "/tmp" gives "/usr/tmp".
    while (tail.startsWith(u'/')) {
        tail.remove(0, 1);
    }
    return withoutTrailingSlashes(dir) + u'/' + tail;
}

QStringList nameFilters(const QString& pattern) {
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    QStringList filters = pattern.split(separators, Qt::SkipEmptyParts);
    for (QString& filter : filters) {
        // As a Qt wildcard "*.*" demands a dot and would miss "README".
        if (filter == allFiles) {
            filter = QStringLiteral("*");
        }
    }
    if (filters.isEmpty()) {
        filters.push_back(QStringLiteral("*"));
    }
    filters.removeDuplicates();
    return filters;
}

}  // namespace picker
