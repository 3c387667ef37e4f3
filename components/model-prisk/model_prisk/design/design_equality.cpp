#include "model_prisk/design/design.hpp"

namespace model_prisk::design {

bool Design::operator==(const Design&) const = default;

}  // namespace model_prisk::design
