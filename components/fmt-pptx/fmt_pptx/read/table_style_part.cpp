/*
 * Loads the table styles before they can serve any table: the default style id goes to the reader,
 * the custom styles to the presentation.
 */
#include "fmt_pptx/read/table_style_part.hpp"

#include <string>

#include "fmt_pptx/read/lookups.hpp"
#include "fmt_pptx/tablestyle/read_table_styles.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

void read_table_style_part(Reader& reader, const PartName& presentation_part) {
  auto name = related(reader.package, presentation_part, "tableStyles");
  const auto* part = name ? reader.package.part(*name) : nullptr;
  if (!part) return;
  // Marked before parsing, so a broken part counts as consumed as well.
  reader.consumed.insert(*name);
  auto root = xml::parse(part->data, name->text());
  if (!root) {
    // A broken part is dropped, but said so: the file's custom table styles are lost.
    reader.warnings.add(
        warn::Note::create(warn::Code::PackagePartDropped).with("part", *name).with("contentType", part->content_type));
    return;
  }
  // Without a def attribute the reader's default_table_style stays as it was.
  if (auto def = root->attr("def")) reader.default_table_style = std::string(*def);
  reader.presentation.table_styles = tablestyle::read_table_styles(*root, reader.warnings);
}

}  // namespace fmt_pptx::read
