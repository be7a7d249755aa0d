#include "wizard/dialogs/AspectDialog.h"
