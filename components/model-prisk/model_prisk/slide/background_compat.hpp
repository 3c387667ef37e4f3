#pragma once
// The reading of a slide's "background" that also takes the older form, in which a slide
// background was a plain shape fill: null is no background; otherwise the current Background form,
// else a shape Fill, which becomes a background of the kind "fill". A value that is neither fails
// as an untagged choice named "Either". Writing always uses the current Background form.
#include <optional>

#include "json/json.hpp"
#include "model_prisk/theme/background.hpp"

namespace model_prisk::slide {

struct BackgroundCompat {
  static json::Result<std::optional<theme::Background>> read(json::Source& src);
  static void write(json::Writer& w, const std::optional<theme::Background>& background);
};

}  // namespace model_prisk::slide
