#pragma once

#include <QMainWindow>
#include <memory>

#include "app/DragCarrier.h"
#include "calc/Engine.h"

class QDrag;
class QMimeData;
class QPushButton;

namespace app {
class Accessories;
}
namespace platform {
struct Platform;
}  // namespace platform

namespace calc {

class CalculatorForm;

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

    void connectControls();
    void takeDrags();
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

    void onNumberClicked(int index);
    void onDecimalClicked();
    void onCancelClicked();
    void onCancelEntryClicked();
    void onOperatorClicked(int index);
    /// The Math keys (Command10, Command7, Command8, Command9) run the function they name.
    void onMathKeyClicked(const QPushButton* key);
    void onCommand1Clicked();  // Trace
    void onCommand2Clicked();  // Note
    void onCommand3Clicked();  // Save
    void onCommand5Clicked();  // Delete
    void onCopClicked();
    void onPastClicked();

    platform::Platform& platform_;
    app::Accessories& accessories_;
    Engine engine_;
    bool traceOn_ = false;
    int dragOrigin_ = NoDrag;
    std::unique_ptr<CalculatorForm> ui_;
};

}  // namespace calc
