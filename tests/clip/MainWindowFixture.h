#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Accessories.h"
#include "app/SharedState.h"
#include "clip/BufferBox.h"
#include "clip/MainWindow.h"
#include "platform/FitLabel.h"
#include "platform/LabelButton.h"
#include "support/Controls.h"
#include "support/FakeAccessories.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace fake {

/// A main window on the fake platform in a fresh program directory.
struct MainWindowFixture {
    FakePlatform fakes;
    TempDir home;
    app::SharedState state;
    Accessories accessories;
    std::unique_ptr<clip::MainWindow> window;

    /// Writes a settings file whose elements are given (others empty).
    void writeSettings(const std::map<int, QByteArray>& elements) const {
        QByteArray text = ".main\r\n";
        for (int i = 0; i < 31; ++i) {
            text += elements.count(i) ? elements.at(i) : QByteArray();
            text += "\r\n";
        }
        home.write(QStringLiteral("Pastoro.fil"), text);
    }

    /// Builds and loads the window (shown unless told otherwise), with the kept history in
    /// unless told not to wait for it. False if load() refused.
    bool start(bool showIt = true, bool waitForHistory = true) {
        state.programDir = home.path();
        window = std::make_unique<clip::MainWindow>(fakes.platform, state, accessories);
        if (!window->load()) {
            return false;
        }
        if (showIt) {
            window->showAtStart();
        }
        if (waitForHistory) {
            waitForKeptHistory();
        }
        return true;
    }
    /// Lets the kept history, read off the window's thread, come in.
    void waitForKeptHistory() const {
        for (int i = 0; i < 5000 && window->readingHistory(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (window->readingHistory()) {
                QThread::msleep(1);
            }
        }
        if (window->readingHistory()) {
            throw std::runtime_error("the kept history did not come in");
        }
    }

    // The window's controls, found by their design names.
    template <class Control = QWidget>
    Control* control(const char* name) const {
        return support::control<Control>(*window, QString::fromLatin1(name));
    }
    template <class Control = QWidget>
    Control* control(const char* name, int k) const {
        return support::control<Control>(*window, QString::fromLatin1(name), k);
    }
    clip::BufferBox* t(int k) const { return control<clip::BufferBox>("t", k); }
    platform::FitLabel* info(int k) const { return control<platform::FitLabel>("info", k); }
    /// Row k's label button: "c" (the buffer number), "cut", "cop", "paste", "s", "Label1", "del".
    platform::LabelButton* button(const char* name, int k) const {
        return control<platform::LabelButton>(name, k);
    }
    platform::LabelButton* Image1() const { return control<platform::LabelButton>("Image1"); }
    QScrollBar* VScroll1() const { return control<QScrollBar>("VScroll1"); }
    QLabel* where() const { return control<QLabel>("where"); }
    platform::FitLabel* er() const { return control<platform::FitLabel>("er"); }
    QAction* action(const char* name) const { return control<QAction>(name); }
    QTimer* timer(int n) const { return control<QTimer>("Timer", n); }
    /// Runs timer n's tick, as its timeout does.
    void tick(int n) const {
        if (!QMetaObject::invokeMethod(timer(n), "timeout")) {
            throw std::runtime_error("Timer" + std::to_string(n) + "'s timeout did not run");
        }
    }

    /// Minimises the window and lets another program copy a text; the poll picks it up.
    void copyWhileMinimised(const QString& text) {
        if (!window->isMinimized()) {
            window->showMinimized();
        }
        fakes.clipboard.copyFromOutside(text);
    }
};

/// Moves the mouse over a widget (by sending the event it would get).
inline void hover(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

}  // namespace fake
