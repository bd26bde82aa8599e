#pragma once

#include <string>

#include "app/RemoteProtocol.h"

namespace app {

/// Asks the copy running for the program directory (--home, or the default one) to do a
/// request, and prints what it answers: the texts to stdout, any message to stderr. Builds no
/// GUI at all. Returns the exit code: 0 done; 1 no copy is running there, or it could not be
/// reached or could not do it; 3 the number is not a buffer; 4 the copy is still starting.
int runRemoteCommand(const std::string& home, const remote::Request& request,
                     const char* programPath);

}  // namespace app
