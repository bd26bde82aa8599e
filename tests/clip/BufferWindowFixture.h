#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "app/DragCarrier.h"
#include "support/QtPrint.h"

namespace cliptest {

/// Where the keyboard focus is before a command.
enum class Focus { Row0, Row1, Row2, ScrollBar };

/// A loaded, shown and active main window on the fake platform, its program directory a fresh
/// temporary folder.
class WindowFixture : public testing::Test, protected fake::MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start(false));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    /// Puts texts into buffers 0.. and shows the view from buffer first.
    void setBuffers(const QStringList& texts, int first = 0) {
        for (int n = 0; n < texts.size(); ++n) {
            window->history().setBuffer(n, texts[n]);
        }
        window->ShowBuffers(first);
    }

    void focus(Focus where) {
        QWidget* target =
            where == Focus::ScrollBar ? static_cast<QWidget*>(VScroll1()) : t(int(where));
        target->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(window->focusWidget(), target);
    }

    void select(int row, int start, int length) {
        QTextCursor cursor = t(row)->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        t(row)->setTextCursor(cursor);
    }

    QString selected(int row) const {
        return t(row)->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

    QStringList boxTexts() const {
        return {t(0)->toPlainText(), t(1)->toPlainText(), t(2)->toPlainText()};
    }

    static void click(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton); }

    void rightPress(int row) {
        QTest::mousePress(t(row)->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    }

    /// Drops a carrier as the platform delivers it: on a box's viewport or on the printer icon.
    static void drop(QWidget* target, const app::DragCarrier& carrier) {
        std::unique_ptr<QMimeData> mime(carrier.toMime());
        drop(target, mime.get());
    }
    static void drop(QWidget* target, const QMimeData* mime) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &dropped);
    }

    QString message() const { return er()->text(); }
};

}  // namespace cliptest
