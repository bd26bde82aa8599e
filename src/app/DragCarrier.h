#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace app {

/// What a drag between the program's controls carries: the dragged text as text/plain and a
/// small private part naming where it came from, so drop targets can apply their rules.
struct DragCarrier {
    enum class Source { BufferRow, Calculator, Outside };

    Source source = Source::Outside;
    int row = -1;  ///< the main window's row, for Source::BufferRow
    QString text;

    /// Builds the MIME data of a drag (text/plain plus the private source part).
    QMimeData* toMime() const;

    /// Reads a drop. Text dragged in from another program reads as Source::Outside;
    /// data without text gives no carrier.
    static std::optional<DragCarrier> fromMime(const QMimeData* mime);

    static DragCarrier fromBufferRow(int row, const QString& text) {
        return {Source::BufferRow, row, text};
    }
    static DragCarrier fromCalculator(const QString& text) {
        return {Source::Calculator, -1, text};
    }
};

/// The private MIME type naming the source.
inline constexpr const char* kCarrierMimeType = "application/x-pastoro-carrier";

}  // namespace app
