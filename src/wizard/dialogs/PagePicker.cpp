#include "wizard/dialogs/PagePicker.h"
