#pragma once

// The WebKitGTK features the shell relies on, checked in one place.

#include <webkit2/webkit2.h>

#if !WEBKIT_CHECK_VERSION(2, 40, 0)
#error "The IPC bridge needs script message handlers with reply (WebKitGTK 2.40 or newer)"
#endif
