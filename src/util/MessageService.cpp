/*
 * Prints each message to standard error with a prefix chosen by its icon, and answers at once
 * without waiting for input.
 */
#include "util/MessageService.h"

#include "util/TextHelpers.h"

#include <iostream>

namespace pagestead {

MessageService::Answer StderrMessageService::Show(const std::string& text, Icon icon, Buttons buttons)
{
    const char* prefix = icon == Icon::Error ? "error: " : icon == Icon::Warning ? "warning: " : "";
    std::string line = text;
    for (auto& c : line) {
        // Carriage returns become line feeds before PrintableText runs, so the "\r\r" separators
        // in messages print as blank lines.
        if (c == '\r')
            c = '\n';
    }
    std::cerr << prefix << PrintableText(line, true) << '\n';
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::RetryCancel: return Answer::Cancel;
    case Buttons::Ok:
    case Buttons::OkCancel: break;
    }
    return Answer::Ok;
}

}  // namespace pagestead
