#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "calendar/MonthGrid.h"
#include "support/Controls.h"

namespace calendar::controls {

/// Finds a control of a calendar window by its design name: LblHeader(window),
/// CmdMonth(window, k) for element k of an array.
template <class Control>
struct Named {
    const char* name;
    Control* operator()(const QWidget& window) const {
        return support::control<Control>(window, name);
    }
    Control* operator()(const QWidget& window, int k) const {
        return support::control<Control>(window, name, k);
    }
};

// The calendar window.
inline constexpr Named<QMenuBar> menubar{"menubar"};
inline constexpr Named<QMenu> menuopts{"menuopts"};
inline constexpr Named<QAction> menustay{"menustay"};
inline constexpr Named<QWidget> client{"client"};
inline constexpr Named<QLabel> LblHeader{"LblHeader"};
inline constexpr Named<QLabel> LblDaysOfWeek{"LblDaysOfWeek"};
inline constexpr Named<MonthGrid> PicCal{"PicCal"};
inline constexpr Named<QComboBox> ComboYear{"ComboYear"};
inline constexpr Named<QPushButton> CmdSpecial{"CmdSpecial"};
inline constexpr Named<QPushButton> CmdMonth{"CmdMonth"};
inline constexpr Named<QPushButton> CmdLunar{"CmdLunar"};
inline constexpr Named<QPushButton> CmdCalculations{"CmdCalculations"};
inline constexpr Named<QPushButton> CmdToday{"CmdToday"};

// Both windows.
inline constexpr Named<QPushButton> CmdCancel{"CmdCancel"};
inline constexpr Named<QPushButton> CmdOkay{"CmdOkay"};

// The special days dialog.
inline constexpr Named<QLabel> Label{"Label"};
inline constexpr Named<QListWidget> List1{"List1"};

}  // namespace calendar::controls
