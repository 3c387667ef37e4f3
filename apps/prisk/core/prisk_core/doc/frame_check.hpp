#pragma once
// The check of a frame that a command places a new shape at: no negative size, a finite rotation.
// Position, zero sizes and flips are free.
#include <cmath>

#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

inline Result<void> check_frame(const model_prisk::shape::Transform& frame) {
  if (frame.w < 0 || frame.h < 0) return std::unexpected(invalid("shape size must not be negative"));
  if (!std::isfinite(frame.rotation_deg)) return std::unexpected(invalid("rotation must be finite"));
  return {};
}

}  // namespace prisk_core::doc
