#pragma once

#include <QPlainTextEdit>
#include <optional>

#include "app/DragCarrier.h"

namespace clip {

/// One of the three editable boxes of the main window. It reports focus, right presses,
/// drops and mouse movement to the window, and shows very large buffers only in part.
class BufferBox : public QPlainTextEdit {
    Q_OBJECT
public:
    /// Buffers longer than this, or with a line longer than kLineLimit, show only their
    /// beginning, read-only: laying out more would keep the window from showing in time.
    static constexpr qsizetype kShowLimit = 1 << 20;
    static constexpr qsizetype kLineLimit = 1 << 16;

    /// How much of a UTF-8 text a box shows, in bytes: all of it, or the beginning up to
    /// either limit.
    static qsizetype shownLength(QByteArrayView utf8);

    BufferBox(int row, QWidget* parent);

    int row() const { return row_; }

    /// Shows a buffer's text (UTF-8), or only its beginning (read-only) when it is too large.
    /// Only the part shown is decoded.
    void showText(const QByteArray& utf8);
    /// Shows buffer n at a revision, unless the box shows exactly that already (setting a
    /// large text again costs time).
    void showBuffer(int n, quint64 revision, const QByteArray& utf8) {
        if (shownBuffer_ != n || shownRevision_ != revision) {
            // The buffer's own text is no edit, so its length is not counted again from the box.
            filling_ = true;
            showText(utf8);
            filling_ = false;
            shownBuffer_ = n;
            shownRevision_ = revision;
        }
    }
    /// The box's text exactly as typed or set, with LF line ends (toPlainText() would turn
    /// no-break spaces into plain ones).
    QString text() const;
    /// The selected text, with LF line ends. All of a box that shows only the beginning of its
    /// buffer stands for the whole buffer: Copy, Save or a drag must not keep the part alone.
    QString selectedText() const;
    /// False while the box shows only the beginning of its buffer: then it must never be
    /// written back over the buffer.
    bool showsWholeText() const { return whole_; }
    /// The whole text of a box that shows only its beginning (shared with its buffer, not
    /// copied); empty while the box shows all of it.
    const QByteArray& wholeText() const { return wholeOfPart_; }
    /// True once the text changed (typed, dropped, loaded) since markInStep(). Only such a box
    /// is written back: the box shows CR LF and lone CR as plain line breaks, so an unedited box
    /// may differ from its buffer.
    bool edited() const { return edited_; }
    /// The box shows its buffer again (or its edit has been written back).
    void markInStep() { edited_ = false; }

    /// Whether a focus loss for this reason leaves the box the focus of its window.
    static bool keepsFocusThrough(Qt::FocusReason reason);

signals:
    void focusGained(int row);
    void focusLost(int row);
    /// The right button was pressed at a height (pixels, in the box) to start a drag.
    void rightPressed(int row, int y);
    void carrierDropped(int row, const app::DragCarrier& carrier);
    void hovered(int row);

protected:
    bool event(QEvent* event) override;
    /// The box's own copy and drag (Ctrl+C) take selectedText() too.
    QMimeData* createMimeDataFromSelection() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// Shows the selection in the highlight colours, or hides it in the box's own colours.
    void showSelection(bool shown);

    int row_;
    bool whole_ = true;
    QByteArray wholeOfPart_;
    bool edited_ = false;
    bool filling_ = false;  ///< showBuffer() is setting the buffer's own text
    bool selectionShown_ = false;
    int shownBuffer_ = -1;
    quint64 shownRevision_ = 0;
};

}  // namespace clip
