#pragma once
// Reader: the state of one PPTX read (or one theme-file read), handed by reference to every part
// reader. Its maps and the consumed set only grow while the read runs; nothing of it outlives it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core_model/media_id.hpp"
#include "fmt_ooxml/chart/read_context.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/read/content_limits.hpp"
#include "fmt_pptx/read/pptx_context.hpp"
#include "fmt_pptx/table/cell_budget.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/layout/layout_kind.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx::read {

// A layout part already read: the extra design it was read for (none for the primary design) and
// the kind it was given.
struct ReadLayout {
  std::optional<std::uint32_t> design;
  model_prisk::layout::LayoutKind kind;
};

struct Reader {
  // The def attribute of the table-style part: the style of tables made new, kept for the save.
  std::optional<std::string> default_table_style;
  // The table cells all tables of this read may still build.
  table::CellBudget table_cells;
  // The extra design whose master and layouts are being read; none for the first master and
  // for all slides. Every part reader writes into the primary design's place: extra designs are
  // read by swapping them into it.
  std::optional<std::uint32_t> design;
  const fmt_ooxml::package::Package& package;
  model_prisk::presentation::Presentation& presentation;
  warn::Warnings& warnings;
  // Every media part already imported: a part named again reuses its id.
  std::map<fmt_ooxml::part_name::PartName, core_model::media::MediaId> media;
  std::map<fmt_ooxml::part_name::PartName, ReadLayout> layouts;
  // The built-in layout kinds the master reader generated for want of a layout of that kind in
  // the file. They belong to the design being read (generated layouts are always built-in kinds).
  std::set<model_prisk::layout::BuiltinLayout> generated_kinds;
  // Every part a reader has read; the read warns about the rest.
  std::set<fmt_ooxml::part_name::PartName>& consumed;
  // The cached chart values all chart parts of this read may still hold: a small file of many
  // chart parts could otherwise ask for 2^22 values in each.
  std::size_t chart_values = fmt_ooxml::chart::kPartValueLimit;
  // The embedded workbooks recognised as built from their charts' data, for the context.
  std::vector<KnownWorkbook> workbooks;
  // The play lengths of the clips, for the context.
  std::vector<KnownPlay> plays;
  // What one part may hold and draw.
  ContentLimits content{};
  // The shapes the part being read may still draw, and whether some were dropped for want of them.
  std::size_t shapes_left = ContentLimits{}.part_shapes;
  bool shapes_dropped = false;
  // A diagram's drawing is being read: a diagram frame inside it is not followed.
  bool in_drawing = false;
  // The diagram drawings read, each for one frame: frames without number naming one large
  // drawing would otherwise each copy all of its shapes.
  std::set<fmt_ooxml::part_name::PartName> drawings{};
  // The ids of the shapes of each legacy (VML) drawing, read once, and the spids of the objects
  // each part's frames kept as pictures: a legacy drawing all of whose shapes are such objects
  // holds nothing more, and counts as read.
  std::map<fmt_ooxml::part_name::PartName, std::set<std::string>> legacy_shape_ids{};
  std::map<fmt_ooxml::part_name::PartName, std::set<std::string>> kept_objects{};
  // The groups around the shape tree being read.
  std::size_t group_depth = 0;
};

}  // namespace fmt_pptx::read
