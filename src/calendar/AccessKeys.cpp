/*
 * Hands out letters as access keys for captions and settles clashes where several controls of a
 * window claim one key. The clash handling collects the buttons by key, clears the contested keys
 * and, where no menu title uses the key, installs a window shortcut that picks a button by the
 * current focus.
 */
#include "calendar/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <map>
#include <vector>

namespace calendar {

namespace {

using Buttons = std::vector<QAbstractButton*>;

// The window's buttons with a key of their own, by key, each list in focus order.
std::map<QKeySequence, Buttons> buttonsByKey(QWidget* window) {
    std::map<QKeySequence, Buttons> byKey;
    // The focus chain is a ring, so the walk ends when it is back at the window.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button != nullptr && button->window() == window && !button->shortcut().isEmpty()) {
            byKey[button->shortcut()].push_back(button);
        }
    }
    return byKey;
}

bool menuHasKey(const QMenuBar* menubar, const QKeySequence& key) {
    if (menubar == nullptr) {
        return false;
    }
    const QList<QAction*> menus = menubar->actions();
    return std::any_of(menus.begin(), menus.end(), [&key](const QAction* menu) {
        // A title without an underlined letter gives an empty sequence, which cannot match because
        // buttons without a key are not collected.
        return QKeySequence::mnemonic(menu->text()) == key;
    });
}

void pressInTurn(const QWidget* window, const Buttons& group) {
    const auto focused = std::find(group.begin(), group.end(), window->focusWidget());
    const auto next = focused == group.end() ? group.begin() : std::next(focused);
    QAbstractButton* button = next == group.end() ? group.front() : *next;
    // The focus moves before the click because it is the memory of whose turn it is: the next
    // press starts from here.
    button->setFocus(Qt::ShortcutFocusReason);
    button->animateClick();
}

}  // namespace

QStringList withOwnAccessKeys(const QStringList& captions) {
    QString taken;
    QStringList keyed;
    for (const QString& caption : captions) {
        const auto free = std::find_if(caption.begin(), caption.end(), [&taken](QChar c) {
            // With j and u taken by "Jan" and "Jun", "Jul" falls through to "Ju&l".
            return c.isLetter() && !taken.contains(c, Qt::CaseInsensitive);
        });
        if (free == caption.end()) {
            keyed << caption;
            continue;
        }
        taken += *free;
        const auto at = qsizetype(free - caption.begin());
        keyed << caption.left(at) + QLatin1Char('&') + caption.mid(at);
    }
    return keyed;
}

void ShareAccessKeys(QWidget* window, const QMenuBar* menubar) {
    for (const auto& [key, buttons] : buttonsByKey(window)) {
        const bool menus = menuHasKey(menubar, key);
        if (!menus && buttons.size() < 2) {
            continue;
        }
        // Two owners of one key make every press ambiguous: Qt then only moves the focus.
        for (QAbstractButton* button : buttons) {
            button->setShortcut(QKeySequence());
        }
        if (!menus) {
            auto* turns = new QShortcut(key, window);
            turns->setContext(Qt::WindowShortcut);
            // The group is copied because the map ends with the loop, while the shortcut lives as
            // long as the window.
            QObject::connect(turns, &QShortcut::activated, window,
                             [window, group = buttons] { pressInTurn(window, group); });
        }
    }
}

}  // namespace calendar
