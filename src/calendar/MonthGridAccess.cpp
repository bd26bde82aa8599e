/*
 * Presents the month grid to screen readers as a table of 42 cells through Qt's accessibility
 * classes. Once the factory is installed, Qt gets a GridTable for a MonthGrid, and that table
 * registers one DayCell per cell. Cells store no day: they work it out from the grid's month and
 * selection at each query, so a change needs only events, not new cells. Cells count from 1 but
 * children from 0, so cell n is child n - 1 throughout.
 */
#include "calendar/MonthGridAccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDate>
#include <QLocale>
#include <QPointer>
#include <vector>

#include "calendar/DayNames.h"
#include "calendar/MonthGrid.h"
#include "calendar/MonthLayout.h"
#include "platform/Translation.h"

namespace calendar {

namespace {

/// What a day's cell says after its number: the full date and the special days' names.
QString dayDescription(int y, int m, int d) {
    QString said = platform::shownLocale().toString(QDate(y, m, d), QLocale::LongFormat);
    const DayNames names = SpecialDayNames(y, m, d);
    for (const std::string* name : {&names.name1, &names.name2}) {
        // An empty name is skipped, so no stray comma is read out.
        if (!name->empty()) {
            said += QStringLiteral(", ") + QString::fromStdString(*name);
        }
    }
    return said;
}

/// One cell of the grid: cell 1..42, row by row.
class DayCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    DayCell(MonthGrid* grid, int cell) : grid_(grid), cell_(cell) {}

    // The QPointer becomes null when the grid is destroyed, which turns a cell still held
    // elsewhere invalid.
    bool isValid() const override { return !grid_.isNull(); }
    // A cell is painted, not a widget, so it has no QObject; it is reached through its parent
    // table.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return tableFace()->window(); }
    QAccessibleInterface* parent() const override { return tableFace(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        // Cells before the first and after the last day give 0 and stay in the table without a
        // name or description.
        const int day = DayAtCell(grid_->year(), grid_->month(), cell_);
        if (day == 0) {
            return {};
        }
        switch (kind) {
            case QAccessible::Name:
                return QString::number(day);
            case QAccessible::Description:
                return dayDescription(grid_->year(), grid_->month(), day);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Screen readers expect screen coordinates. The outline includes the grid lines, so
    // neighbouring cells share a line and their rectangles overlap there.
    QRect rect() const override {
        const QRect outline = grid_->cellOutline(cell_);
        return QRect(grid_->mapToGlobal(outline.topLeft()), outline.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isSelected();
        // The keyboard focus belongs to the grid widget; the selected cell only reports it as its
        // own.
        state.focused = state.selected && grid_->hasFocus();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast is needed because the table cell part is a second base class at another
        // address, which a plain void pointer to this would miss.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return DayAtCell(grid_->year(), grid_->month(), cell_) == grid_->selectedDay();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Qt counts columns and rows from 0: cell 9 is column 2 of row 2 here, so it reports 1 and 1.
    int columnIndex() const override { return CellColumn(cell_) - 1; }
    int rowIndex() const override { return CellRow(cell_) - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return tableFace(); }

private:
    QAccessibleInterface* tableFace() const { return QAccessible::queryAccessibleInterface(grid_); }

    QPointer<MonthGrid> grid_;
    int cell_;
};

class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(MonthGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {
        for (int cell = 1; cell <= kGridColumns * kGridRows; ++cell) {
            // Registering hands the cell to Qt's cache and returns its id. Pushing in cell order
            // makes the position in cells_ the child index.
            cells_.push_back(QAccessible::registerAccessibleInterface(new DayCell(grid, cell)));
        }
    }
    // The cells live in Qt's cache, not in this object, so they must be removed there by id.
    // Copying is deleted below because two tables would remove the same ids.
    ~GridTable() override {
        for (const QAccessible::Id id : cells_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    GridTable(const GridTable&) = delete;
    GridTable& operator=(const GridTable&) = delete;

    int childCount() const override { return int(cells_.size()); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount()
                   ? QAccessible::accessibleInterface(cells_[std::size_t(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Both bounds matter: column 7 of row 0 would otherwise give child 7, the first cell of
        // the next row.
        return row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns
                   ? child(row * kGridColumns + column)
                   : nullptr;
    }
    int columnCount() const override { return kGridColumns; }
    int rowCount() const override { return kGridRows; }
    QString columnDescription(int column) const override {
        // Column 0 is Sunday; QLocale counts from Monday = 1 to Sunday = 7. In the texts'
        // language, as the weekday letters above.
        return platform::shownLocale().standaloneDayName(column == 0 ? 7 : column);
    }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        // The constructor accepts only a MonthGrid, so the cast holds.
        const auto* grid = static_cast<MonthGrid*>(widget());
        const int cell = CellOfDay(grid->year(), grid->month(), grid->selectedDay());
        QAccessibleInterface* selected = cell >= 1 ? child(cell - 1) : nullptr;
        return selected != nullptr ? QList<QAccessibleInterface*>{selected}
                                   : QList<QAccessibleInterface*>{};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection moves by the grid's own keys and clicks only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    std::vector<QAccessible::Id> cells_;
};

QAccessibleInterface* makeGridTable(const QString& className, QObject* object) {
    auto* grid = qobject_cast<MonthGrid*>(object);
    // Qt also asks with the names of base classes, so the name must match exactly. Null leaves the
    // object to other factories.
    return className == QLatin1String("calendar::MonthGrid") && grid != nullptr
               ? new GridTable(grid)
               : nullptr;
}

/// Sends an event about the selected day's cell, where the month has that day.
void sendAboutSelectedDay(MonthGrid& grid, QAccessible::Event type) {
    // 1 January 2000 is a Saturday, weekday 7, so day 1 is cell 7 and the event names child 6.
    const int cell = CellOfDay(grid.year(), grid.month(), grid.selectedDay());
    if (cell < 1) {
        return;
    }
    QAccessibleEvent event(&grid, type);
    event.setChild(cell - 1);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// Reports the changed contents first, then the selection. Focus is reported only while the grid
// has it, so a change made from another control does not pull the reader away.
void announceSelectedDay(MonthGrid& grid) {
    QAccessibleEvent changed(&grid, QAccessible::VisibleDataChanged);
    QAccessible::updateAccessibility(&changed);
    sendAboutSelectedDay(grid, QAccessible::Selection);
    if (grid.hasFocus()) {
        sendAboutSelectedDay(grid, QAccessible::Focus);
    }
}

// Does not check the focus itself; the caller must know that the grid has it.
void focusSelectedDay(MonthGrid& grid) {
    sendAboutSelectedDay(grid, QAccessible::Focus);
}

void installMonthGridAccess() {
    // A static local is initialised once, so later grids do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&makeGridTable);
        return true;
    }();
    (void)installed;
}

}  // namespace calendar
