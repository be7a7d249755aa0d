#include "wizard/dialogs/InputBox.h"
