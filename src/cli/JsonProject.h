#pragma once

// The document's JSON form lives with the document.
#include "document/JsonProject.h"
