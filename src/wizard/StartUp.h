#pragma once

namespace pagestead {

// The start routine: a new error log, the screen and browser checks, the splash, the main
// window. Runs the program and gives its exit code.
int RunPagestead();

}  // namespace pagestead
