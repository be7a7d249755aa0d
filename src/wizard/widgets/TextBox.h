#pragma once

#include <QChar>

class QLineEdit;

namespace pagestead {

// The typing rules of the wizard's text boxes. Every box refuses, with a beep, a character
// that its mode refuses (FilterKey: 0 the names of files and HTML, 1 e-mail, 2 folders,
// 3 numbers; any other mode accepts every character) and a character the project file
// cannot store (it keeps texts in Windows-1252), whether typed or pasted, so nothing the
// user types is lost at saving. The box selects its whole content when it gets the focus.
void SetTextFilter(QLineEdit* box, int mode);

// Whether a box of that mode takes the character: its mode allows it and the project file
// can store it.
bool AcceptsCharacter(QChar character, int mode);

// The mode that refuses nothing but the characters the project file cannot store.
inline constexpr int ANY_STORABLE_TEXT = -1;

}  // namespace pagestead
