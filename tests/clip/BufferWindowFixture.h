#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "app/Accessories.h"
#include "app/DragCarrier.h"
#include "app/SharedState.h"
#include "clip/BufferBox.h"
#include "clip/MainWindow.h"
#include "platform/FitLabel.h"
#include "platform/LabelButton.h"
#include "support/FakeAccessories.h"
#include "support/FakePlatform.h"
#include "support/QtPrint.h"
#include "support/TempDir.h"

namespace cliptest {

/// Where the keyboard focus is before a command.
enum class Focus { Row0, Row1, Row2, ScrollBar };

/// A loaded, shown and active main window on the fake platform, its program directory a fresh
/// temporary folder.
class WindowFixture : public testing::Test {
protected:
    WindowFixture() { state.programDir = dir.path(); }

    void SetUp() override {
        window = std::make_unique<clip::MainWindow>(fake.platform, state, accessories);
        ASSERT_TRUE(window->load());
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

    clip::BufferBox* box(int row) const { return window->t[std::size_t(row)]; }

    void focus(Focus where) {
        QWidget* target =
            where == Focus::ScrollBar ? static_cast<QWidget*>(window->VScroll1) : box(int(where));
        target->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(window->focusWidget(), target);
    }

    void select(int row, int start, int length) {
        QTextCursor cursor = box(row)->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        box(row)->setTextCursor(cursor);
    }

    QString selected(int row) const {
        return box(row)->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

    QStringList boxTexts() const {
        return {box(0)->toPlainText(), box(1)->toPlainText(), box(2)->toPlainText()};
    }

    static void click(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton); }

    void rightPress(int row) {
        QTest::mousePress(box(row)->viewport(), Qt::RightButton, {}, QPoint(20, 10));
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

    QString message() const { return window->er->text(); }

    fake::FakePlatform fake;
    fake::TempDir dir;
    app::SharedState state;
    fake::Accessories accessories;
    std::unique_ptr<clip::MainWindow> window;
};

}  // namespace cliptest
