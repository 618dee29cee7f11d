// PLACEHOLDER: to be replaced by the number format implementation.
#include "sim/number_format.h"
namespace quindara {
std::string FormatGeneral(double value) { return std::to_string(value); }
std::string FormatInteger(int64_t value) { return std::to_string(value); }
}  // namespace quindara
