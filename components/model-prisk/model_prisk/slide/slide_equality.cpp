#include "model_prisk/slide/slide.hpp"

namespace model_prisk::slide {

bool Slide::operator==(const Slide&) const = default;

}  // namespace model_prisk::slide
