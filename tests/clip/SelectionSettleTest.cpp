#include <gmock/gmock.h>

#include "clip/SelectionSettle.h"

namespace {

using namespace std::chrono_literals;
using platform::ClipRead;

/// One step of a scenario: at a time (ms), a read arrives, or a tick asks what is due.
struct Step {
    int ms;
    enum { Read, Secret, NoText, Tick, HeldTick } what;
    const char* text = "";
    const char* expected = nullptr;  // a tick's capture, nullptr for none
};

struct Scenario {
    const char* label;
    const char* buffer0;
    std::vector<Step> steps;
};

class SelectionSettleTest : public testing::TestWithParam<Scenario> {};

TEST_P(SelectionSettleTest, CapturesOnlySettledTexts) {
    clip::SelectionSettle settle;
    const auto start = std::chrono::steady_clock::time_point{} + 1h;
    for (const Step& step : GetParam().steps) {
        const auto now = start + std::chrono::milliseconds(step.ms);
        const QString text = QString::fromUtf8(step.text);
        switch (step.what) {
            case Step::Read:
                settle.take({0, ClipRead::Kind::Text, text.toUtf8()}, now);
                break;
            case Step::Secret:
                settle.take({0, ClipRead::Kind::Secret, {}}, now);
                break;
            case Step::NoText:
                settle.take({0, ClipRead::Kind::NoText, {}}, now);
                break;
            case Step::Tick:
            case Step::HeldTick: {
                const auto due =
                    settle.due(now, step.what == Step::HeldTick, QByteArray(GetParam().buffer0));
                if (step.expected == nullptr) {
                    EXPECT_EQ(due, std::nullopt) << "at " << step.ms << " ms";
                } else {
                    EXPECT_EQ(due, QString::fromUtf8(step.expected)) << "at " << step.ms << " ms";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectionSettleTest,
    testing::Values(
        Scenario{"SettledAfterHalfASecondOnce",
                 "old",
                 {{0, Step::Read, "new"},
                  {300, Step::Tick},
                  {500, Step::Tick, "", "new"},
                  {900, Step::Tick}}},
        Scenario{"AChangeStartsTheWaitAgain",
                 "old",
                 {{0, Step::Read, "ne"},
                  {400, Step::Read, "new"},
                  {600, Step::Tick},
                  {900, Step::Tick, "", "new"}}},
        Scenario{"TheSameTextAgainKeepsItsWait",
                 "old",
                 {{0, Step::Read, "new"}, {400, Step::Read, "new"}, {500, Step::Tick, "", "new"}}},
        Scenario{"NotWhileAButtonIsHeld",
                 "old",
                 {{0, Step::Read, "dragged"},
                  {600, Step::HeldTick},
                  {900, Step::Tick},
                  {1100, Step::Tick, "", "dragged"}}},
        Scenario{"TheTextOfBufferZeroIsNoNewClip",
                 "same",
                 {{0, Step::Read, "same"}, {600, Step::Tick}, {900, Step::Tick}}},
        Scenario{"ASecretIsNeverCaptured",
                 "old",
                 {{0, Step::Read, "typed"}, {100, Step::Secret}, {700, Step::Tick}}},
        Scenario{"NoTextAndEmptyTextAreNothing",
                 "old",
                 {{0, Step::Read, "x"},
                  {100, Step::NoText},
                  {700, Step::Tick},
                  {800, Step::Read, ""},
                  {1400, Step::Tick}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
