#pragma once
// DialogText: the translated texts the page may give the PPTX dialogs. Each text may be missing or
// null; the dialog then keeps its own title, and the filter is named "PowerPoint presentation".
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "json/record.hpp"

namespace app_prisk_lib {

inline constexpr std::string_view kDefaultFilterName = "PowerPoint presentation";

struct DialogText {
  std::optional<std::string> title;
  std::optional<std::string> filter_name;

  std::string filter_or_default() const { return filter_name.value_or(std::string(kDefaultFilterName)); }
  bool operator==(const DialogText&) const = default;
};

// The optional argument `key` ("dialog") of `command`: missing or null gives none. Its array form
// must have both elements, [title, filterName]: a shorter array would silently drop the filter
// name the page meant to give.
[[nodiscard]] std::expected<std::optional<DialogText>, std::string> read_dialog_arg(const json::Value& args,
                                                                                    std::string_view key,
                                                                                    std::string_view command);

}  // namespace app_prisk_lib

template <>
struct json::Record<app_prisk_lib::DialogText> {
  using D = app_prisk_lib::DialogText;
  static constexpr std::string_view name = "DialogText";
  static constexpr auto members = json::Members{
      json::optional("title", &D::title),
      json::optional("filterName", &D::filter_name),
  };
};
JSON_CODEC(app_prisk_lib::DialogText);
