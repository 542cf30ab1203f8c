#include "scores/program_wide.h"

namespace tessaro {

std::int16_t TenthBestTime = 0;

} // namespace tessaro
