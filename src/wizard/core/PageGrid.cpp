#include "wizard/core/PageGrid.h"
