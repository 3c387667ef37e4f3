#pragma once
// Design: an extra design of a presentation: a slide master, its layouts and a theme, under an id
// that is unique among the presentation's extra designs and never 0. Slides name their design by
// this id; the primary design is stored in the presentation itself and has no id.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/theme/theme.hpp"

namespace model_prisk::design {

struct Design {
  std::uint32_t id = 0;
  master::SlideMaster master;
  std::vector<layout::Layout> layouts;
  theme::Theme theme;

  // Whether this design looks the same as one made of `master` and `theme`: the same master name,
  // an equal theme, equal text styles, background and colour map. Placeholders, shapes, guides,
  // header and footer settings, the layouts and the id play no part, so slides brought in from
  // another presentation can reuse a design instead of adding a copy of it.
  bool same_as(const master::SlideMaster& master, const theme::Theme& theme) const;

  // Every field compared; defined once in the library, the comparison of a whole design being large.
  bool operator==(const Design&) const;
};

}  // namespace model_prisk::design

template <>
struct json::Record<model_prisk::design::Design> {
  using T = model_prisk::design::Design;
  static constexpr std::string_view name = "Design";
  static constexpr auto members =
      json::Members{json::required("id", &T::id), json::required("master", &T::master),
                    json::required("layouts", &T::layouts), json::required("theme", &T::theme)};
};
JSON_CODEC(model_prisk::design::Design);
