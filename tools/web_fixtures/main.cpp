// Writes the web project's generated tables (src/generated) from the C++ model, so that the page
// and its fake backend use exactly the values the engine has:
//
//   web_fixtures <src/generated folder> <test/generated folder> <shape-queries.json>
//
// Into the first folder, the tables the page itself reads:
// preset-defaults.json: one JSON object, one line per preset in catalogue order, the preset's prst
// name to a map of its adjust names to their default values (empty for presets without any).
// themes.json: the built-in theme list as the engine's "getThemes" reply carries it.
// tint-cases.json: the engine's tint rule over a grid of colours and tints.
// color-tables.json: the 48 pattern names and the default colour scheme.
// anim-tables.json: the directions, options and built-in motion paths the engine accepts.
// table-styles.json: the built-in table styles in catalogue order.
// Into the second, the tables only the page's tests read:
// text-masters.json: the built-in master and layouts of a 16:9 and a 4:3 slide.
// table-cells.json: resolved cells of the built-in table styles under four looks.
// shape-paths.json: the engine's outline answers to the geometry queries of the third argument.
// harbor.thmx: the "harbor" built-in theme as a theme file.
// ember-design.pptx: a new presentation in the "ember" built-in theme, for importing its design.
// harbor-tour.pptx: three slides in the "harbor" theme, one with a picture, for reusing slides.
// reader-codes.json: the PPTX reader's warning codes with their English templates.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "core_model/geometry/preset.hpp"
#include "web_fixtures/design_files.hpp"
#include "web_fixtures/reader_codes.hpp"
#include "web_fixtures/reuse_deck.hpp"
#include "web_fixtures/shape_paths.hpp"
#include "web_fixtures/shared_tables.hpp"
#include "web_fixtures/table_tables.hpp"
#include "web_fixtures/text_tables.hpp"

namespace {

namespace geometry = core_model::geometry;

std::string preset_defaults_json() {
  std::string out = "{\n";
  for (std::size_t i = 0; i < geometry::named_preset_count; ++i) {
    const geometry::Preset preset{static_cast<geometry::NamedPreset>(i)};
    out += "  \"";
    out += preset.prst();
    out += "\": {";
    const char* separator = "";
    for (const auto& adjust : preset.adjust_defaults()) {
      out += separator;
      out += "\"";
      out += adjust.name;
      out += "\": ";
      out += std::to_string(adjust.value);
      separator = ", ";
    }
    out += i + 1 < geometry::named_preset_count ? "},\n" : "}\n";
  }
  out += "}\n";
  return out;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: web_fixtures <src/generated folder> <test/generated folder> <shape-queries.json>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path tests = argv[2];
  const auto queries = read_file(argv[3]);
  std::string message;
  const auto paths = queries ? web_fixtures::shape_paths_json(*queries, message) : std::nullopt;
  if (!paths) {
    std::cerr << "web_fixtures: cannot read the queries in " << argv[3] << (message.empty() ? "" : ": ") << message
              << "\n";
    return 1;
  }
  const auto thmx = web_fixtures::builtin_theme_thmx();
  const auto pptx = web_fixtures::design_pptx();
  const auto reuse = web_fixtures::reuse_pptx();
  if (!thmx || !pptx || !reuse) {
    std::cerr << "web_fixtures: the writers refused the design files\n";
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) std::filesystem::create_directories(tests, error);
  if (error || !write_file(tests / "text-masters.json", web_fixtures::text_masters_json()) ||
      !write_file(tests / "table-cells.json", web_fixtures::table_cells_json()) ||
      !write_file(tests / "shape-paths.json", *paths) || !write_file(tests / "harbor.thmx", *thmx) ||
      !write_file(tests / "ember-design.pptx", *pptx) || !write_file(tests / "harbor-tour.pptx", *reuse) ||
      !write_file(tests / "reader-codes.json", web_fixtures::reader_codes_json()) ||
      !write_file(folder / "table-styles.json", web_fixtures::table_styles_json()) ||
      !write_file(folder / "preset-defaults.json", preset_defaults_json()) ||
      !write_file(folder / "themes.json", web_fixtures::builtin_themes_json()) ||
      !write_file(folder / "tint-cases.json", web_fixtures::tint_cases_json()) ||
      !write_file(folder / "color-tables.json", web_fixtures::color_tables_json()) ||
      !write_file(folder / "anim-tables.json", web_fixtures::anim_tables_json())) {
    std::cerr << "web_fixtures: cannot write into " << folder.string() << " or " << tests.string() << "\n";
    return 1;
  }
  return 0;
}
