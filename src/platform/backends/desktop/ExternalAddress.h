#pragma once
#include <string>

namespace twinless {

// Opens an outside address (a web page, a mail link) with the desktop's opener. The address
// reaches the opener as one argument, never through a shell; addresses that are empty, carry
// control characters or start with '-' (an opener's option) are refused. False when refused or
// when the opener cannot be started.
bool OpenExternalAddress(const std::string& address);

}  // namespace twinless
