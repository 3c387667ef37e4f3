// What a whole Slide costs to compile, compiled once here: its copies, comparison, reader and
// writer.
#include "model_prisk/slide/slide.hpp"

namespace model_prisk::slide {

Slide::Slide(const Slide&) = default;
Slide::Slide(Slide&&) noexcept = default;
Slide& Slide::operator=(const Slide&) = default;
Slide& Slide::operator=(Slide&&) noexcept = default;
Slide::~Slide() = default;
bool Slide::operator==(const Slide&) const = default;

}  // namespace model_prisk::slide

JSON_CODEC_DEFINE(model_prisk::slide::Slide)
