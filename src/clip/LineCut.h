#pragma once

#include <QString>

namespace clip {

/// A text's first line for a one-line view: up to its first line end, at most `limit`
/// characters (code points), tabs as blanks, and "…" when the line goes on.
QString cutLine(const QString& text, int limit);

}  // namespace clip
