#include "web_fixtures/text_tables.hpp"

#include <cstddef>
#include <utility>

#include "json/json.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/layout/layout_kind.hpp"
#include "model_prisk/master/slide_master.hpp"

namespace web_fixtures {
namespace {

namespace layout = model_prisk::layout;

// One design's master and its eleven built-in layouts for a slide of width × height.
std::string design_json(core_model::units::Emu width, core_model::units::Emu height) {
  const auto master = model_prisk::master::SlideMaster::builtin(width, height);
  std::string out = "{\"slideSize\": {\"width\": " + std::to_string(width) + ", \"height\": " + std::to_string(height) +
                    "},\n   \"master\": " + json::to_text(master) + ",\n   \"layouts\": [";
  for (std::size_t i = 0; i < layout::builtin_layout_count; ++i) {
    const layout::LayoutKind kind{static_cast<layout::BuiltinLayout>(i)};
    out += (i ? ",\n    " : "\n    ") + json::to_text(layout::Layout::from_master(kind, master, width, height));
  }
  return out + "]}";
}

}  // namespace

std::string text_masters_json() {
  return "{\"16:9\": " + design_json(12192000, 6858000) + ",\n \"4:3\": " + design_json(9144000, 6858000) + "}\n";
}

}  // namespace web_fixtures
