#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace app {

/// The desktop's autostart entry that starts this program with the session
/// ($XDG_CONFIG_HOME/autostart, ~/.config/autostart when that is unset).
QString autostartEntryPath();

/// The entry's text: it starts `program` with `arguments` (--home DIR, --minimized), quoted as
/// desktop entries want.
QByteArray autostartEntry(const QString& program, const QStringList& arguments);

/// Writes the entry (making the folder), or removes it. The reason it could not be done, or
/// an empty text.
QString writeAutostartEntry(const QByteArray& text);
QString removeAutostartEntry();

}  // namespace app
