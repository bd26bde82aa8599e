// Key sequences and pasted texts for the calculator engine: every byte picks a key, a paste
// (the bytes that follow) or the trace switch. The engine must never crash, never hold a
// number that is not finite, and number texts must read back as the value they show.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "calc/Engine.h"
#include "calc/NumberText.h"

#include "FuzzSupport.h"

namespace {

constexpr std::string_view kKeys[] = {"0", "1",  "2",  "3",   "4",   "5",  "6", "7",
                                      "8", "9",  ".",  "+",   "-",   "X",  "/", "=",
                                      "C", "CE", "sq", "sqr", "abs", "int"};
constexpr std::size_t kKeyCount = std::size(kKeys);

class Sink : public calc::TapeSink {
public:
    void tapeLine(const std::string& line) override {
        require(trace);
        bytes += line.size();
        ++lines;
    }
    void beepRequest() override { ++beeps; }
    void messageRequest(const std::string& text) override { require(!text.empty()); }
    bool traceOn() const override { return trace; }

    bool trace = true;
    std::size_t bytes = 0;
    std::size_t lines = 0;
    std::size_t beeps = 0;
};

/// Everything a key may change.
struct Snapshot {
    explicit Snapshot(const calc::Engine& e)
        : display(e.display()),
          state(e.entryState()),
          operands(e.operandCount()),
          decimal(e.decimalMode()),
          pending(e.pendingOperator()),
          accumulator(e.accumulator()),
          second(e.secondOperand()) {}
    bool operator==(const Snapshot&) const = default;

    std::string display;
    calc::EntryState state;
    int operands;
    bool decimal;
    std::string pending;
    calc::Engine::Accumulator accumulator;
    std::string second;
};

/// A value's number text reads back as that value (to the 15 digits it shows).
void checkRoundTrip(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    for (const std::string& text : {calc::plainText(value), calc::signedText(value)}) {
        const auto back = calc::strictValue(text);
        require(back.has_value());
        const double tolerance =
            1e-14 * std::fabs(value) + std::numeric_limits<double>::denorm_min();
        require(std::fabs(*back - value) <= tolerance);
        require(calc::lenientValue(text) == *back);
    }
}

void checkText(std::string_view text) {
    const double lenient = calc::lenientValue(text);
    require(!std::isnan(lenient));
    if (const auto strict = calc::strictValue(text)) {
        require(!std::isnan(*strict));
        checkRoundTrip(*strict);
    }
    checkRoundTrip(lenient);
}

void checkEngine(const calc::Engine& engine) {
    require(engine.operandCount() == 0 || engine.operandCount() == 1);
    if (const auto* number = std::get_if<double>(&engine.accumulator())) {
        require(std::isfinite(*number));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Sink sink;
    calc::Engine engine(sink);
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t op = data[i++];
        const std::size_t choice = op % (kKeyCount + 3);
        if (choice < kKeyCount) {
            // A refused key beeps and changes nothing, not even the tape.
            const Snapshot before(engine);
            const std::size_t beeps = sink.beeps;
            const std::size_t lines = sink.lines;
            require(calc::pressKey(engine, kKeys[choice]));
            if (sink.beeps != beeps) {
                require(sink.beeps == beeps + 1);
                require(Snapshot(engine) == before);
                require(sink.lines == lines);
            }
        } else if (choice < kKeyCount + 2) {
            // A paste or a dropped value: the next byte gives its length.
            std::size_t length = i < size ? data[i++] : 0;
            length = std::min(length, size - i);
            const std::string_view text(reinterpret_cast<const char*>(data + i), length);
            i += length;
            checkText(text);
            require(!calc::pressKey(engine, text) || text.size() <= 3);
            engine.SetDisplay(text, choice == kKeyCount + 1);
            require(engine.display() == text);
        } else {
            sink.trace = !sink.trace;
        }
        checkEngine(engine);
    }
    checkText(engine.display());
    return 0;
}
