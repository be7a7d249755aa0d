#pragma once

#include "objects/BuildReport.h"

#include <cstddef>
#include <string>

namespace pagestead {

// What the window says after a build, in the message service's form ("\r" between lines).
// Paths and reasons are shown with their control characters as escapes.

// Text 8, and when the build knows why it stopped, two line breaks, the file's path and the
// system's reason.
std::string BuildFailureMessage(const BuildReport& report);

// "" when every file of the user's was used. Otherwise text 8015 and one line for each
// missing or refused file (page, object, path and reason); past maxLines the rest is
// counted in a last line (text 8016 with the number).
std::string BuildWarningsMessage(const BuildReport& report, std::size_t maxLines = 12);

}  // namespace pagestead
