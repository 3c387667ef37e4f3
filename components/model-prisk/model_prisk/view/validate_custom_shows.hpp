#pragma once
// validate_custom_shows: the rules a list of custom shows must keep before the document takes it.
// Ids are distinct; every name has something besides White_Space, and no two names are the same
// once trimmed and lower-cased (by the full Unicode mapping of the root locale, so the answer
// does not depend on the user's locale); every slide id passes the caller's slide test.
// The first broken rule ends the run; of two clashing shows the later one is reported. Runs in
// time linear in the number of shows and slide ids.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/white_space.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/refusal.hpp"
#include "model_prisk/view/custom_show.hpp"

namespace model_prisk::view {

namespace detail {

// The ids and the lower-cased names met so far in one run.
class CustomShowKeys {
 public:
  // Takes a show's id and its trimmed name; the message of the first rule they break, if any.
  Refusal admit(std::uint32_t id, std::string_view trimmed_name);

 private:
  std::unordered_set<std::uint32_t> ids_;
  std::unordered_set<std::string> names_;
};

std::string unknown_slide_message(std::string_view trimmed_name, NodeId slide);

}  // namespace detail

// `slide_exists` tells whether a slide with the given id is in the presentation.
template <class SlideExists>
  requires std::predicate<const SlideExists&, NodeId>
Refusal validate_custom_shows(std::span<const CustomShow> shows, const SlideExists& slide_exists) {
  detail::CustomShowKeys keys;
  for (const CustomShow& show : shows) {
    const std::string_view name = base::trim(show.name);
    if (auto broken = keys.admit(show.id, name)) return broken;
    for (NodeId slide : show.slide_ids)
      if (!std::invoke(slide_exists, slide)) return detail::unknown_slide_message(name, slide);
  }
  return std::nullopt;
}

}  // namespace model_prisk::view
