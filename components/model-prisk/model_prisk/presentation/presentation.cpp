// What a whole Presentation costs to compile, compiled once here: its making, copying, moving,
// destruction and comparison.
#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

Presentation::Presentation() : Presentation(create()) {}
Presentation::Presentation(Bare) {}
Presentation::Presentation(const Presentation&) = default;
Presentation::Presentation(Presentation&&) noexcept = default;
Presentation& Presentation::operator=(const Presentation&) = default;
Presentation& Presentation::operator=(Presentation&&) noexcept = default;
Presentation::~Presentation() = default;

bool Presentation::operator==(const Presentation&) const = default;

}  // namespace model_prisk::presentation
