#include "model_prisk/text/run_diff.hpp"

#include <cstddef>

namespace model_prisk::text {

core_model::run::RunProperties run_diff(const core_model::run::RunProperties& props,
                                        const core_model::run::RunProperties& base) {
  core_model::run::RunProperties out;
  std::size_t index = 0;
  core_model::run::for_each_run_field([&](const auto& field) {
    if (index++ >= core_model::run::rendered_run_fields) return;
    const auto& own = props.*(field.ptr);
    // Unequal includes a theme colour whose tint is not a number: it is carried over.
    if (own && own != base.*(field.ptr)) out.*(field.ptr) = own;
  });
  return out;
}

}  // namespace model_prisk::text
