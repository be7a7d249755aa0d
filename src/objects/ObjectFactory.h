#pragma once

#include "objects/PageObject.h"

#include <memory>

namespace pagestead {

// A new, empty object of the class of the kind code; nothing for any other code. The one
// place where a kind code picks a class.
std::unique_ptr<PageObject> CreateObjectOfKind(std::int32_t kind);

}  // namespace pagestead
