#pragma once
// The header and footer settings of slides, and of the master and layouts they apply to.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/master/hf_date.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/targets.hpp"

namespace prisk_core::command {

struct SetHeaderFooter {
  model_prisk::master::HfDate date;
  std::optional<std::string> footer;
  bool slide_number = false;
  HfTarget apply_to;
  bool not_on_title = false;

  bool operator==(const SetHeaderFooter&) const = default;
};

// The kinds declared here; their arms are in doc/header_footer_arms.cpp.
using HeaderFooterCommands = Family<SetHeaderFooter>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::SetHeaderFooter> {
  using T = prisk_core::command::SetHeaderFooter;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetHeaderFooter);
  static constexpr auto members =
      json::Members{json::required("date", &T::date), json::optional("footer", &T::footer),
                    json::required("slideNumber", &T::slide_number), json::required("applyTo", &T::apply_to),
                    json::defaulted("notOnTitle", &T::not_on_title)};
};
JSON_READ_CODEC(prisk_core::command::SetHeaderFooter);
