#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

#include "calc/Engine.h"

namespace {

using calc::Engine;
using calc::EntryState;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Records what the engine sends, as the window's tape, beeper and message box would.
class RecordingSink : public calc::TapeSink {
public:
    void tapeLine(const std::string& line) override { tape.push_back(line); }
    void beepRequest() override { ++beeps; }
    void messageRequest(const std::string& text) override { messages.push_back(text); }
    bool traceOn() const override { return trace; }

    bool trace = true;
    std::vector<std::string> tape;
    std::vector<std::string> messages;
    int beeps = 0;
};

/// A key caption, or "paste:TEXT" / "drop:TEXT" for the two ways the display is replaced.
void press(Engine& engine, const std::string& key) {
    if (key.starts_with("paste:")) {
        engine.SetDisplay(key.substr(6), false);
    } else if (key.starts_with("drop:")) {
        engine.SetDisplay(key.substr(5), true);
    } else {
        ASSERT_TRUE(calc::pressKey(engine, key)) << key;
    }
}

struct KeyCase {
    std::vector<std::string> keys;
    std::string display;
    std::vector<std::string> tape;
    int beeps = 0;
    std::vector<std::string> messages = {};
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    for (const std::string& key : c.keys) {
        *os << '[' << key << ']';
    }
}

class EngineKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(EngineKeys, ShowsDisplayAndSendsTapeLines) {
    const KeyCase& c = GetParam();
    RecordingSink sink;
    Engine engine(sink);
    for (const std::string& key : c.keys) {
        press(engine, key);
    }
    EXPECT_EQ(engine.display(), c.display);
    EXPECT_THAT(sink.tape, ElementsAreArray(c.tape));
    EXPECT_EQ(sink.beeps, c.beeps);
    EXPECT_THAT(sink.messages, ElementsAreArray(c.messages));
}

const std::vector<std::string> none;

// The adding machine's key table, each row from a fresh engine with tracing on.
INSTANTIATE_TEST_SUITE_P(
    KeyTable, EngineKeys,
    testing::Values(
        KeyCase{{"7", "3"}, "73.", none}, KeyCase{{"7", "3", ".", "5"}, "73.5", none},
        KeyCase{{"7", "3", ".", "."}, "73.", none}, KeyCase{{"0", "0"}, "00.", none},
        KeyCase{{"-"}, "-0.", {"-", "-0."}}, KeyCase{{"-", "5"}, "-5.", {"-", "-0."}},
        KeyCase{{"-", ".", "5"}, "-0.5", {"-", "-0."}},
        KeyCase{{"5", "+", "3", "="}, "8", {"5.", "+", "3.", "=", "8"}},
        KeyCase{{"5", "X", "-", "3", "="}, "-15", {"5.", "X", "-", "-", "-3.", "=", "-15"}},
        KeyCase{{"5", "=", "3", "+"}, "3.", {"5.", "=", "3.", "+", "3."}},
        KeyCase{
            {"8", "/", "0", "="}, "8.", {"8.", "/", "0.", "=", "8."}, 0, {"Can't divide by zero"}},
        KeyCase{{"5", "sq"}, " 25", none}, KeyCase{{"5", "sq", "7"}, " 25", none, 1},
        KeyCase{{"5", "sq", "+", "1", "="}, "26", {" 25", "+", "1.", "=", "26"}},
        KeyCase{{"5", "+", "=", "="}, "5.", {"5.", "+", "5.", "=", "5.", "="}},
        KeyCase{{"C"}, "0.", {"Clear all", "0."}}, KeyCase{{"CE"}, "0.", none}));

// What follows from the rules: chains, replaced operators, CE, pasted and dropped values.
INSTANTIATE_TEST_SUITE_P(
    Chains, EngineKeys,
    testing::Values(
        KeyCase{{"5", "+", "3", "+", "2", "="}, "10", {"5.", "+", "3.", "+", "8", "2.", "=", "10"}},
        // The later of two operator keys replaces the waiting one.
        KeyCase{{"5", "+", "X", "3", "="}, "15", {"5.", "+", "5.", "X", "3.", "=", "15"}},
        // An operator key after "=" continues from the result.
        KeyCase{{"2", "X", "3", "=", "X", "4", "="},
                "24",
                {"2.", "X", "3.", "=", "6", "6", "X", "4.", "=", "24"}},
        KeyCase{{"5", "+", "3", "CE", "4", "="}, "9", {"5.", "+", "4.", "=", "9"}},
        KeyCase{
            {"1", "/", "3", "="}, "0.333333333333333", {"1.", "/", "3.", "=", "0.333333333333333"}},
        KeyCase{{"-", "2", ".", "5", "int"}, "-3", {"-", "-0."}},
        KeyCase{{"-", "3", "abs"}, " 3", {"-", "-0."}},
        KeyCase{{"2", "sqr"}, " 1.4142135623731", none},
        // A pasted number is not taken as an operand.
        KeyCase{{"C", "paste:12", "+", "3", "="}, "3.", {"Clear all", "0.", "+", "12", "3.", "="}},
        // A dropped list entry is the number being keyed: an operator key uses it...
        KeyCase{{"5", "+", "drop: 25", "="}, "30", {"5.", "+", " 25", "=", "30"}},
        // ...and, having no point, it takes no further digit.
        KeyCase{{"drop: 25", "7"}, " 25", none, 1}));

// Choices where the rules are silent: a refused key beeps and changes nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Refusals, EngineKeys,
    testing::Values(
        KeyCase{{"paste:abc", "sqr"}, "abc", none, 1},
        KeyCase{{"paste:abc", "abs"}, "abc", none, 1}, KeyCase{{"paste:abc", "sq"}, " 0", none},
        KeyCase{{"paste:12abc", "int"}, " 12", none},
        KeyCase{{"-", "4", "sqr"}, "-4.", {"-", "-0."}, 1},
        KeyCase{{"5", "X", "3", "paste:abc", "="}, "abc", {"5.", "X"}, 1},
        KeyCase{{"5", "-", "drop:x", "="}, "x", {"5.", "-"}, 1},
        KeyCase{{"drop:abc", "/", "2", "="}, "2.", {"abc", "/"}, 1},
        // "+" reads its operands leniently.
        KeyCase{{"drop:abc", "+", "2", "="}, "2", {"abc", "+", "2.", "=", "2"}},
        // A bare minus taken as the first operand is no number for "X".
        KeyCase{{"5", "X", "-", "=", "3", "="}, "-3.", {"5.", "X", "-", "-", "-", "="}, 1},
        // Results and operands beyond the double range.
        KeyCase{{"paste:1E200", "sq"}, "1E200", none, 1},
        KeyCase{{"drop:1E300", "X", "drop:1E300", "="}, "1E300", {"1E300", "X"}, 1},
        KeyCase{{"drop:1E999", "+", "1", "="}, "1.", {"1E999", "+"}, 1},
        KeyCase{{"drop:1E999", "int"}, "1E999", none, 1},
        KeyCase{{"drop:1E-999", "X", "5", "="}, "0", {"1E-999", "X", "5.", "=", "0"}},
        // Very large and very small results in exponent form.
        KeyCase{{"drop:1E15", "X", "1", "="}, "1E+15", {"1E15", "X", "1.", "=", "1E+15"}},
        KeyCase{{"1", "/", "drop:100000", "="}, "1E-05", {"1.", "/", "100000", "=", "1E-05"}}));

/// Everything a caller can see of the engine.
struct Snapshot {
    std::string display;
    EntryState state;
    int count;
    bool decimal;
    std::string pending;
    Engine::Accumulator accumulator;
    std::string second;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const Engine& e) {
    return {e.display(),         e.entryState(),  e.operandCount(), e.decimalMode(),
            e.pendingOperator(), e.accumulator(), e.secondOperand()};
}

TEST(Engine, RefusedKeyLeavesEveryStateAsItWas) {
    const std::vector<std::vector<std::string>> setups = {
        {"5", "sq"},                        // digit with no point to place it before
        {"5", "X", "3", "paste:abc"},       // operator with a non-number operand
        {"drop:1E300", "X", "drop:1E300"},  // overflow
    };
    const std::vector<std::string> refused = {"7", "=", "="};
    for (std::size_t i = 0; i < setups.size(); ++i) {
        RecordingSink sink;
        Engine engine(sink);
        for (const std::string& key : setups[i]) {
            press(engine, key);
        }
        const Snapshot before = snapshot(engine);
        const std::size_t lines = sink.tape.size();
        press(engine, refused[i]);
        EXPECT_TRUE(snapshot(engine) == before) << "setup " << i;
        EXPECT_EQ(sink.tape.size(), lines);
        EXPECT_EQ(sink.beeps, 1);
    }
}

TEST(Engine, StatesFollowTheKeys) {
    RecordingSink sink;
    Engine engine(sink);
    EXPECT_EQ(engine.display(), "0.");
    EXPECT_EQ(engine.entryState(), EntryState::None);
    EXPECT_EQ(engine.pendingOperator(), " ");

    for (const char* key : {"5", "X", "-"}) {
        press(engine, key);
    }
    // The minus is the sign of the next number; "X" still waits.
    EXPECT_EQ(engine.entryState(), EntryState::Neg);
    EXPECT_EQ(engine.pendingOperator(), "X");
    EXPECT_EQ(engine.operandCount(), 1);

    press(engine, "CE");
    EXPECT_EQ(engine.entryState(), EntryState::CE);
    EXPECT_EQ(engine.operandCount(), 1);
    EXPECT_EQ(engine.pendingOperator(), "X");

    press(engine, "paste:7");  // a paste changes nothing but the display
    EXPECT_EQ(engine.entryState(), EntryState::CE);

    press(engine, "C");
    EXPECT_EQ(engine.entryState(), EntryState::None);
    EXPECT_EQ(engine.operandCount(), 0);
    EXPECT_EQ(engine.pendingOperator(), " ");
    EXPECT_FALSE(engine.decimalMode());
    EXPECT_EQ(calc::entryStateName(engine.entryState()), "NONE");
}

TEST(Engine, SendsNoTapeLinesWhileTraceIsOff) {
    RecordingSink sink;
    sink.trace = false;
    Engine engine(sink);
    for (const char* key : {"5", "+", "3", "=", "C", "-"}) {
        press(engine, key);
    }
    EXPECT_EQ(engine.display(), "-0.");
    EXPECT_THAT(sink.tape, IsEmpty());
}

TEST(Engine, UnknownKeysAreIgnored) {
    RecordingSink sink;
    Engine engine(sink);
    press(engine, "4");
    const Snapshot before = snapshot(engine);
    EXPECT_FALSE(calc::pressKey(engine, "*"));
    engine.DigitKey("12");
    engine.OperatorKey("");
    engine.FunctionKey("cos");
    EXPECT_TRUE(snapshot(engine) == before);
    EXPECT_EQ(sink.beeps, 0);
}

// Any mix of keys and pasted junk keeps the engine working.
TEST(Engine, SurvivesRandomKeysAndPastes) {
    const std::vector<std::string> keys = {"0", "1", "5", "9",  ".",  "+",   "-",   "X",
                                           "/", "=", "C", "CE", "sq", "sqr", "abs", "int"};
    const std::vector<std::string> pastes = {
        "",   "-",  "abc",   "1E308", "-1E308", "1e-320", "  7  ", "1 2",
        "..", "9e", "\n5\n", "-0.",   "nan",    "inf",    "\xff",  "1E999999999999999999"};
    std::mt19937 random(7);
    RecordingSink sink;
    Engine engine(sink);
    for (int i = 0; i < 20000; ++i) {
        const unsigned pick = random() % 20;
        if (pick < 16) {
            press(engine, keys[pick]);
        } else {
            engine.SetDisplay(pastes[random() % pastes.size()], pick % 2 == 0);
        }
        ASSERT_GE(engine.operandCount(), 0);
        ASSERT_LE(engine.operandCount(), 1);
        if (const auto* number = std::get_if<double>(&engine.accumulator())) {
            ASSERT_TRUE(std::isfinite(*number));
        }
    }
}

}  // namespace
