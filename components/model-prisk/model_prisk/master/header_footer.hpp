#pragma once
// HeaderFooter: a master's settings for the date, footer and slide-number placeholders that new
// slides receive. The default asks for none of them. An empty footer text is still a footer.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/master/hf_date.hpp"

namespace model_prisk::master {

struct HeaderFooter {
  HfDate date;
  std::optional<std::string> footer;  // none: no footer placeholder
  bool slide_number = false;
  // Slides of the title layout get no date, footer or slide number.
  bool not_on_title = false;

  bool operator==(const HeaderFooter&) const = default;
};

}  // namespace model_prisk::master

template <>
struct json::Record<model_prisk::master::HeaderFooter> {
  using T = model_prisk::master::HeaderFooter;
  static constexpr std::string_view name = "HeaderFooter";
  static constexpr auto members = json::Members{json::defaulted("date", &T::date), json::optional("footer", &T::footer),
                                                json::defaulted("slideNumber", &T::slide_number, json::omit_if_false),
                                                json::defaulted("notOnTitle", &T::not_on_title, json::omit_if_false)};
};
JSON_CODEC(model_prisk::master::HeaderFooter);
