#include "wizard/ObjectArtwork.h"
