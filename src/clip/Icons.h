#pragma once

#include <QIcon>
#include <QPixmap>

namespace clip {

/// The window icons, painted for any size: a closed and an open yellow folder.
QIcon closedFolderIcon();
QIcon openFolderIcon();

/// The printer picture of the print target.
QPixmap printerPixmap(int size);

}  // namespace clip
