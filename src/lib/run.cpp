#include "lib/run.hpp"

namespace quorvane_lite_lib {

void run() {}

}  // namespace quorvane_lite_lib
