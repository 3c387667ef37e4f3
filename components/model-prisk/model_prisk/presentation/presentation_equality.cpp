/*
 * Compiles the memberwise comparison of two presentations here, out of line.
 */
#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

bool Presentation::operator==(const Presentation&) const = default;

}  // namespace model_prisk::presentation
