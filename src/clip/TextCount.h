#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace clip {

/// Characters as users count them: Unicode code points, so an emoji counts once although it
/// takes two UTF-16 units.
qsizetype characterCount(QStringView text);

/// The same count over valid UTF-8: every byte that does not continue a sequence.
qsizetype characterCount(QByteArrayView utf8);

}  // namespace clip
