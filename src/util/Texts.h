#pragma once

#include <string>

namespace pagestead {

// The text number n of the program's table of texts (resources/texts.tsv, compiled in),
// or "ErrRes: " followed by n when the table has none. "${HOME}" in a text stands for
// the user's home folder.
std::string LoadText(int n);

namespace detail {
extern const char* const TEXTS_TABLE;
}

}  // namespace pagestead
