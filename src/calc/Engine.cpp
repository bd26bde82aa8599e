/*
 * Works out what each calculator key does to the display text, the accumulator, the waiting
 * operator and the entry state, with no link to the window but the sink it was given. An operator
 * key settles the operator pressed before it, so 5 + 3 = adds when = arrives. The entry state
 * tells whether the next digit extends the display or starts a new number, and whether that number
 * counts as an operand. A key that cannot be carried out beeps and leaves the state as it was.
 */
#include "calc/Engine.h"

#include "calc/Texts.h"

#include <cmath>
#include <optional>

#include "calc/NumberText.h"

namespace calc {

namespace {

bool isOperator(std::string_view key) {
    return key == "+" || key == "-" || key == "X" || key == "/" || key == "=";
}

bool finite(double value) {
    return std::isfinite(value);
}

}  // namespace

std::string_view entryStateName(EntryState state) {
    switch (state) {
        case EntryState::None:
            return "NONE";
        case EntryState::Nums:
            return "NUMS";
        case EntryState::Ops:
            return "OPS";
        case EntryState::Neg:
            return "NEG";
        case EntryState::CE:
            return "CE";
    }
    return "NONE";
}

Engine::Engine(TapeSink& sink) : sink_(sink) {}

void Engine::tape(const std::string& line) {
    if (sink_.traceOn()) {
        sink_.tapeLine(line);
    }
}

std::string Engine::accumulatorText() const {
    if (const auto* number = std::get_if<double>(&accumulator_)) {
        return plainText(*number);
    }
    if (const auto* text = std::get_if<std::string>(&accumulator_)) {
        return *text;
    }
    return {};
}

void Engine::DigitKey(std::string_view digit) {
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') {
        return;
    }
    std::string next = display_;
    bool decimal = decimalMode_;
    if (entryState_ != EntryState::Nums) {
        // A new number starts from a lone point, so 5 gives "5." and then 3 gives "53."; after the
        // decimal key digits are added at the end, as in 53.2.
        next = ".";
        decimal = false;
    }
    if (decimal) {
        next += digit;
    } else {
        // A whole number grows in front of its point; without a point there is nowhere to
        // put the digit (a function result), so the key is refused.
        const std::size_t point = next.find('.');
        if (point == std::string::npos) {
            sink_.beepRequest();
            return;
        }
        next = next.substr(0, point);
        next += digit;
        next += '.';
    }
    if (entryState_ == EntryState::Neg) {
        next.insert(next.begin(), '-');
    }
    display_ = std::move(next);
    decimalMode_ = decimal;
    entryState_ = EntryState::Nums;
}

void Engine::DecimalKey() {
    if (entryState_ == EntryState::Neg) {
        display_ = "-0.";
    } else if (entryState_ != EntryState::Nums) {
        display_ = "0.";
    }
    decimalMode_ = true;
    entryState_ = EntryState::Nums;
}

std::optional<Engine::Settled> Engine::settlePending() const {
    // Plus takes its operands through lenientValue; the other operations use strictValue, which
    // can give no value, and then the operation is refused.
    if (pendingOperator_ == "+") {
        const double a = lenientValue(accumulatorText());
        const double b = lenientValue(display_);
        const double sum = a + b;
        if (!finite(a) || !finite(b) || !finite(sum)) {
            return std::nullopt;
        }
        return Settled{sum};
    }
    if (pendingOperator_ != "-" && pendingOperator_ != "X" && pendingOperator_ != "/") {
        return Settled{display_};  // "=" waits: the number just keyed starts a new chain
    }
    std::optional<double> a;
    if (const auto* number = std::get_if<double>(&accumulator_)) {
        a = *number;
    } else if (const auto* text = std::get_if<std::string>(&accumulator_)) {
        a = strictValue(*text);
    }
    const std::optional<double> b = strictValue(display_);
    if (!a || !b || !finite(*a) || !finite(*b)) {
        return std::nullopt;
    }
    if (pendingOperator_ == "/" && *b == 0.0) {
        // The accumulator is kept as the result: 6 / 0 = leaves 6, and the flag asks for the
        // message.
        return Settled{accumulator_, true};
    }
    const double value =
        pendingOperator_ == "-" ? *a - *b : (pendingOperator_ == "X" ? *a * *b : *a / *b);
    // Finite operands can still overflow, as 1e308 X 10 does; that is refused instead of stored.
    if (!finite(value)) {
        return std::nullopt;
    }
    return Settled{value};
}

void Engine::OperatorKey(std::string_view keyText) {
    if (!isOperator(keyText)) {
        return;
    }
    const std::string key(keyText);
    // A number still being keyed counts in addition to the stored operand. After 5 + the count is
    // 1; after 5 + 3 it is 2 and there is something to settle.
    const int count = operandCount_ + (entryState_ == EntryState::Nums ? 1 : 0);

    if (count >= 2) {
        std::optional<Settled> settled = settlePending();
        if (!settled) {
            sink_.beepRequest();
            return;
        }
        const bool divideByZero = settled->divideByZero;
        secondOperand_ = display_;
        accumulator_ = std::move(settled->result);
        if (divideByZero) {
            sink_.messageRequest(kDivideByZeroText);
        }
        tape(secondOperand_);
        display_ = accumulatorText();
        tape(key);
        tape(display_);
        operandCount_ = 1;
    } else if (count == 1) {
        accumulator_ = display_;
        // After another operator a minus is the sign of the next number: 5 X - 3 = gives -15,
        // since X stays waiting. After = it is a subtraction instead.
        if (key == "-" && entryState_ != EntryState::Nums && pendingOperator_ != "=") {
            display_ = "-";
            entryState_ = EntryState::Neg;
        }
        tape(display_);
        tape(key);
        operandCount_ = 1;
    } else {
        if (key == "-" && entryState_ != EntryState::Neg) {
            // No operand yet: the minus turns the cleared "0." into "-0.", and the first digit
            // replaces the zero with the sign kept.
            display_.insert(display_.begin(), '-');
            entryState_ = EntryState::Neg;
        }
        tape(key);
        tape(display_);
    }

    // While the next number's minus sign is pending, the waiting operator stays.
    if (entryState_ != EntryState::Neg) {
        entryState_ = EntryState::Ops;
        pendingOperator_ = key;
    }
}

void Engine::ClearKey() {
    display_ = "0.";
    decimalMode_ = false;
    // The accumulator can keep its old value: the count returns to 1 only in branches that have
    // just overwritten it.
    operandCount_ = 0;
    entryState_ = EntryState::None;
    pendingOperator_ = " ";
    tape(QT_TRANSLATE_NOOP("calc", "Clear all"));
    tape(display_);
}

void Engine::ClearEntryKey() {
    display_ = "0.";
    decimalMode_ = false;
    entryState_ = EntryState::CE;
}

void Engine::FunctionKey(std::string_view function) {
    double result = 0.0;
    if (function == "sq") {
        const double value = lenientValue(display_);
        result = value * value;
    } else if (function == "int") {
        // Floor rounds down, so -2.5 becomes -3.
        result = std::floor(lenientValue(display_));
    } else if (function == "sqr" || function == "abs") {
        const std::optional<double> value = strictValue(display_);
        if (!value || (function == "sqr" && *value < 0.0)) {
            sink_.beepRequest();
            return;
        }
        result = function == "sqr" ? std::sqrt(*value) : std::fabs(*value);
    } else {
        return;
    }
    if (!finite(result)) {
        sink_.beepRequest();
        return;
    }
    // The entry state is not changed, so a function applied to a number being keyed still leaves
    // one operand to count.
    display_ = signedText(result);
}

void Engine::SetDisplay(std::string_view text, bool asKeyedNumber) {
    display_ = std::string(text);
    if (asKeyedNumber) {
        entryState_ = EntryState::Nums;
    }
}

// Returns true for any caption it knows, even when the engine refuses the key with a beep.
bool pressKey(Engine& engine, std::string_view caption) {
    if (caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9') {
        engine.DigitKey(caption);
    } else if (caption == ".") {
        engine.DecimalKey();
    } else if (isOperator(caption)) {
        engine.OperatorKey(caption);
    } else if (caption == "C") {
        engine.ClearKey();
    } else if (caption == "CE") {
        engine.ClearEntryKey();
    } else if (caption == "sq" || caption == "sqr" || caption == "abs" || caption == "int") {
        engine.FunctionKey(caption);
    } else {
        return false;
    }
    return true;
}

}  // namespace calc
