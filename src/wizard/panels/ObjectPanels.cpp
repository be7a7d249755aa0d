#include "wizard/panels/ObjectPanels.h"
