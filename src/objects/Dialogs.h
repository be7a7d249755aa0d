#pragma once

#include <string>

namespace pagestead {

struct classLink;

// The dialogs the objects open, behind interfaces: the wizard shows real windows, tests
// answer them directly.

// Edits a link in the "Insert link" dialog: true when the user confirmed, and only then
// is the link changed. Without bEnableTip the dialog offers no tool-tip options.
class LinkEditor {
public:
    virtual ~LinkEditor() = default;
    virtual bool EditLink(classLink& link, bool bEnableTip) = 0;
};

// The choices of the hit-counter dialog, which starts from these defaults every time.
struct CounterChoice {
    int Style = 0;   // 0 to 4
    int Digits = 5;  // 0 to 10
    std::string Folder = "_vti_bin";
};

class CounterDialog {
public:
    virtual ~CounterDialog() = default;
    // True when the user confirmed; choice then holds the answers.
    virtual bool AskCounter(CounterChoice& choice) = 0;
};

}  // namespace pagestead
