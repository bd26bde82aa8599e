#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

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

/// Makes a widget take drops of carriers (the program's own drags and other programs' text):
/// those that `accepts` takes (all when it is empty) show a copy cursor and go to `onDrop`;
/// others are refused. Installs itself on the target and is owned by it; for a scroll area,
/// give its viewport.
class CarrierDropFilter : public QObject {
public:
    using Accept = std::function<bool(const DragCarrier&)>;
    using Handler = std::function<void(const DragCarrier&)>;
    CarrierDropFilter(QWidget* target, Handler onDrop, Accept accepts = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<DragCarrier> taken(const QMimeData* mime) const;

    Handler onDrop_;
    Accept accepts_;
};

/// The private MIME type naming the source.
inline constexpr const char* kCarrierMimeType = "application/x-pastoro-carrier";

}  // namespace app
