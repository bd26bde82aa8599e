#pragma once

#include <xcb/xcb.h>

namespace platform::x11 {

/// The atom named `name` (one round trip); None when the server does not answer.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

}  // namespace platform::x11
