#pragma once

#include <QStringView>

namespace clip {

/// Characters as users count them: Unicode code points, so an emoji counts once although it
/// takes two UTF-16 units.
qsizetype characterCount(QStringView text);

}  // namespace clip
