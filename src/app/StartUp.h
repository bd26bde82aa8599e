#pragma once

namespace platform {
struct Platform;
}

namespace app {

struct SharedState;

/// What the caller does after StartUp.
enum class StartOutcome { Run, End };

/// The one-time start: refuses a second copy, reads (or creates) the settings file, or hands
/// over to a waiting setup program. Runs its one-time block only once per process.
StartOutcome StartUp(platform::Platform& platform, SharedState& state);

}  // namespace app
