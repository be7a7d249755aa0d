#include "wizard/core/SiteMap.h"
