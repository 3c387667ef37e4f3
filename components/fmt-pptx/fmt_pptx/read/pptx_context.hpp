#pragma once
// PptxContext: what survives from opening a PPTX file to saving it again. The document engine
// keeps it with the open document and hands it back at every save; a new presentation has an
// empty one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core_model/media_id.hpp"
#include "core_model/shared_bytes.hpp"
#include "fmt_pptx/drawing/date_texts.hpp"
#include "fmt_pptx/parts/document_props.hpp"
#include "model_prisk/chart/chart_data.hpp"
#include "model_prisk/theme/theme.hpp"

namespace fmt_pptx::read {

// A chart's embedded workbook whose entries equal those built from the chart's data, so the chart
// was read without a workbook of its own. `bytes` are the workbook as the file held it: a save
// stores them again for every chart whose data still equals `data` instead of building a new one
// (for this program's own workbooks the very bytes a build gives; for another's, its own zip).
struct KnownWorkbook {
  model_prisk::chart::ChartData data;
  core_model::media::SharedBytes bytes;
  bool operator==(const KnownWorkbook&) const = default;
};

// The length of a clip's play command as the file gave it: the length of its media in ms, which
// other programs give the command so that what follows the clip starts once it has played. The
// model does not hold it (the editor plays the media itself); a save writes it again for a clip of
// that media and those trims, and 1 for any other.
struct KnownPlay {
  core_model::media::MediaId media;
  std::uint32_t trim_start_ms = 0;
  std::uint32_t trim_end_ms = 0;
  std::uint32_t duration_ms = 1;
  bool operator==(const KnownPlay&) const = default;
};

struct PptxContext {
  // The exact bytes of the primary design's theme part, kept only when that part had no
  // relationships of its own, so the writer can store them again unchanged while the theme they
  // give still equals the presentation's.
  std::optional<std::string> theme_part;
  // What `theme_part` read as when it was read, so the writer compares that with the presentation's
  // theme instead of reading the bytes again. Without it the writer reads them.
  std::optional<model_prisk::theme::Theme> theme_part_theme;
  // Date format number to the text its date fields show. Empty after a read; the engine fills it
  // before each save.
  drawing::DateTexts date_texts;
  // The workbooks the read recognised as built from their charts' data, in reading order.
  std::vector<KnownWorkbook> workbooks;
  // The play lengths of the clips read, each media and trims once, in reading order.
  std::vector<KnownPlay> plays;
  // The id of the table-style part's default style, written back while a style of that id is
  // there.
  std::optional<std::string> default_table_style;
  // The file's core and custom document properties, written back at every save.
  parts::DocumentProps document_props;
  // The time of the save as W3CDTF text in UTC ("2026-12-27T23:59:00Z"), the kept core properties'
  // modified date. Empty after a read; the engine fills it before each save (empty: the kept date
  // stays).
  std::string saved_at;
  bool operator==(const PptxContext&) const = default;
};

}  // namespace fmt_pptx::read
