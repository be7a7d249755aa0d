#pragma once

class QDialog;
class QLayout;

namespace pagestead {

// The frame the wizard's dialogs share: content over "&Ok" (the default button, also Enter)
// and "&Cancel" (also Escape), named "ok" and "cancel", which accept and reject the dialog;
// the dialog keeps the size its content asks for.
void FinishDialog(QDialog* dialog, QLayout* content);

}  // namespace pagestead
