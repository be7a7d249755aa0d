#pragma once

namespace pagestead {
}
