#pragma once

#include <utility>

namespace pagestead {

// State that a record carries while the program runs but that is not part of its content
// (a working copy, the format a file came from, what a front end attached): copies carry
// it, comparisons of records ignore it.
template <class T>
struct Transient {
    T value{};

    Transient() = default;
    Transient(T v) : value(std::move(v)) {}
    bool operator==(const Transient&) const { return true; }
};

}  // namespace pagestead
