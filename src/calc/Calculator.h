#pragma once

#include <QMainWindow>
#include <array>

#include "app/DragCarrier.h"
#include "calc/Engine.h"

class QAction;
class QDrag;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMimeData;
class QPushButton;

namespace app {
class Accessories;
}
namespace platform {
struct Platform;
class ReSize;
}  // namespace platform

namespace calc {

/// The desk calculator: an adding machine with a paper tape, typed notes and a value list
/// that values are dragged to and from.
///
/// Create it on the heap and show it without waiting:
///     auto* calculator = new calc::Calculator(platform, accessories);
///     calculator->show();
/// It deletes itself when closed ("&Exit" or the close box), so keep a QPointer to bring an
/// open one forward and to open a fresh one after it has gone.
class Calculator : public QMainWindow, private TapeSink {
    Q_OBJECT
public:
    /// Where a drag started.
    enum DragOrigin { NoDrag = 0, FromList = 1, FromDisplay = 2 };

    Calculator(platform::Platform& platform, app::Accessories& accessories,
               QWidget* parent = nullptr);
    ~Calculator() override;

    const Engine& engine() const { return engine_; }
    bool isTracing() const { return traceOn_; }
    int dragOrigin() const { return dragOrigin_; }

    /// Loads the carrier for a drag from the value list (its selected line, empty text when
    /// none) or from the display, and returns what the drag carries.
    QMimeData* prepareDrag(DragOrigin origin);

protected:
    /// Runs the drag until the button is released.
    virtual void runDrag(QDrag& drag);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The engine's receivers.
    void tapeLine(const std::string& line) override;
    void beepRequest() override;
    void messageRequest(const std::string& text) override;
    bool traceOn() const override { return traceOn_; }

    void build();
    void buildTyping();
    void showDisplay();
    void selectLastTapeLine();
    void startDrag(DragOrigin origin);
    bool takesOnReadout(const app::DragCarrier& carrier) const;
    bool takesOnList(const app::DragCarrier& carrier) const;
    void putOnReadout(const app::DragCarrier& carrier);
    void putOnList(const app::DragCarrier& carrier);

    /// A typed key runs the key the mouse would press; the focus leaves the keys, so the
    /// next Return is "=" again.
    void typed(QPushButton* key);
    /// Return presses the key that holds the keyboard focus, and is "=" everywhere else.
    void returnPressed();
    QPushButton* focusedKey() const;

    void numberClicked(int index);
    void operatorClicked(int index);
    void traceClicked();
    void noteClicked();
    void saveClicked();
    void deleteClicked();
    void copyClicked();
    void pasteClicked();

    platform::Platform& platform_;
    app::Accessories& accessories_;
    Engine engine_;
    bool traceOn_ = false;
    int dragOrigin_ = NoDrag;

    QWidget* client_ = nullptr;
    platform::ReSize* ReSize1 = nullptr;
    QLabel* Readout = nullptr;
    std::array<QPushButton*, 10> number{};
    QPushButton* Decimal = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* CancelEntry = nullptr;
    std::array<QPushButton*, 5> Operator{};
    QPushButton* past = nullptr;
    QPushButton* cop = nullptr;
    QPushButton* byby = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command1 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QAction* menuindex = nullptr;
    QAction* menustay = nullptr;
};

}  // namespace calc
