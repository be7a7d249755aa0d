#pragma once

#include <string>

namespace pagestead {

// The plain-text clipboard the table editor cuts, copies and pastes through. The wizard
// binds it to the system clipboard; tests hold the text themselves. Texts are UTF-8.
class TableClipboard {
public:
    virtual ~TableClipboard() = default;
    virtual std::string Text() = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace pagestead
