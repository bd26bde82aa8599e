#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace calc {

/// What the engine hands to its window: tape lines, beeps and messages, and the trace flag it
/// reads to decide whether to send tape lines.
class TapeSink {
public:
    virtual ~TapeSink() = default;
    /// One line for the paper tape; lines arrive in order, only while traceOn() is true.
    virtual void tapeLine(const std::string& line) = 0;
    /// A key was refused: sound the system beep.
    virtual void beepRequest() = 0;
    /// Show the text in a message box with an exclamation icon and one OK button.
    virtual void messageRequest(const std::string& text) = 0;
    /// The window's trace flag.
    virtual bool traceOn() const = 0;
};

/// What came last: nothing keyed, a number being keyed, an operator, a minus sign for the
/// next number, or a cleared entry.
enum class EntryState { None, Nums, Ops, Neg, CE };

/// "NONE", "NUMS", "OPS", "NEG" or "CE".
std::string_view entryStateName(EntryState state);

/// The adding-machine engine: no operator precedence, every operator key finishes the
/// operation that waits and becomes the waiting one. Numbers are keyed and kept as display
/// text until an operation needs their value.
///
/// Operations never fail: a key that cannot be carried out (a digit with no point to place
/// it before, an operand that is not a number, the root of a negative value, a result
/// beyond the double range) requests a beep and changes nothing at all.
class Engine {
public:
    /// First operand and running result: a text once taken from the display, a number after
    /// an arithmetic operation; unset until the first operand is taken.
    using Accumulator = std::variant<std::monostate, std::string, double>;

    explicit Engine(TapeSink& sink);

    /// A digit key "0".."9"; any other text is ignored.
    void DigitKey(std::string_view digit);
    void DecimalKey();
    /// An operator key "+", "-", "X", "/" or "="; any other text is ignored.
    void OperatorKey(std::string_view key);
    /// C: everything back to the start.
    void ClearKey();
    /// CE: discards the number being keyed; the chain stays.
    void ClearEntryKey();
    /// A function key "sq", "sqr", "abs" or "int"; any other text is ignored.
    void FunctionKey(std::string_view function);
    /// Replaces the display from outside: a paste (asKeyedNumber false) or a dropped value
    /// list entry that then counts as the number being keyed (asKeyedNumber true).
    void SetDisplay(std::string_view text, bool asKeyedNumber);

    const std::string& display() const { return display_; }
    EntryState entryState() const { return entryState_; }
    int operandCount() const { return operandCount_; }
    bool decimalMode() const { return decimalMode_; }
    const std::string& pendingOperator() const { return pendingOperator_; }
    const Accumulator& accumulator() const { return accumulator_; }
    const std::string& secondOperand() const { return secondOperand_; }

private:
    /// The waiting operation worked out on the accumulator and the display.
    struct Settled {
        Accumulator result;
        bool divideByZero = false;  ///< the result is the accumulator unchanged
    };
    /// Works the waiting operation out without touching any state, so that a refused key
    /// leaves everything as it was. Empty when it cannot work (the key is refused).
    std::optional<Settled> settlePending() const;
    /// The accumulator as display text.
    std::string accumulatorText() const;
    void tape(const std::string& line);

    TapeSink& sink_;
    std::string display_ = "0.";
    EntryState entryState_ = EntryState::None;
    int operandCount_ = 0;
    bool decimalMode_ = false;
    std::string pendingOperator_ = " ";
    Accumulator accumulator_;
    std::string secondOperand_;
};

/// Presses the key with this caption: "0".."9", ".", "+", "-", "X", "/", "=", "C", "CE",
/// "sq", "sqr", "abs", "int". Returns false (and does nothing) for any other text.
bool pressKey(Engine& engine, std::string_view caption);

}  // namespace calc
