#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <memory>

#include "app/Accessories.h"
#include "app/SharedState.h"
#include "clip/MainWindow.h"
#include "platform/FitLabel.h"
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

    /// Builds and loads the window (shown unless told otherwise). False if load() refused.
    bool start(bool showIt = true) {
        state.programDir = home.path();
        window = std::make_unique<clip::MainWindow>(fakes.platform, state, accessories);
        if (!window->load()) {
            return false;
        }
        if (showIt) {
            window->showAtStart();
        }
        return true;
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
