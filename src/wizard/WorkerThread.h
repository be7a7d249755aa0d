#pragma once

#include <functional>

namespace pagestead {

// What the window's thread lets through while it waits for work on a worker thread.
enum class UserInput {
    HeldBack,  // painting and queued calls only: nothing the user does reaches a window
    Accepted,  // keys and the mouse too (the upload's Escape)
};

// Runs work on a thread of its own while the calling thread (the window's) goes on handling
// its events, so that the windows paint and progress handed over with queued calls arrives.
// Returns true when the work has ended. With waitMs of 0 or more the wait ends after that
// many milliseconds: false then, and the work runs on by itself, so it must own (or share)
// everything it touches.
bool RunOnWorkerThread(std::function<void()> work, UserInput input, int waitMs = -1);

}  // namespace pagestead
