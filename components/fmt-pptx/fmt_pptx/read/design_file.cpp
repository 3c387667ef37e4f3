#include "fmt_pptx/read/design_file.hpp"

#include <set>
#include <string>

#include "fmt_pptx/read/lookups.hpp"
#include "fmt_pptx/read/master_reader.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "fmt_pptx/theme/read_theme.hpp"
#include "fmt_pptx/warn/note.hpp"

namespace fmt_pptx::read {

using fmt_ooxml::part_name::PartName;

std::expected<PptxRead, Error> read_thmx(const fmt_ooxml::package::Package& package, const PartName& theme_part,
                                         core_model::units::Emu width, core_model::units::Emu height) {
  auto presentation = model_prisk::presentation::Presentation::empty(width, height);
  warn::Warnings warnings;
  const auto* theme = package.part(theme_part);
  if (theme == nullptr) return std::unexpected(Error(Error::MissingPart{theme_part.text()}));
  auto read = fmt_pptx::theme::read_theme(theme->data, theme_part.text());
  if (!read) return std::unexpected(std::move(read.error()));
  const model_prisk::theme::Theme read_as = *read;
  presentation.theme = std::move(*read);

  std::optional<PartName> master = related(package, theme_part, "slideMaster");
  if (!master)
    for (const auto& [name, part] : package.parts())
      if (part.content_type.ends_with("slideMaster+xml")) {
        master = name;
        break;
      }
  if (!master) {
    warnings.add(warn::Note::create(warn::Code::ThemeNoMaster));
  } else {
    std::set<PartName> consumed{theme_part};
    Reader reader{{}, {}, {}, package, presentation, warnings, {}, {}, {}, consumed, fmt_ooxml::chart::kPartValueLimit,
                  {}, {}};
    if (auto masters = read_master(reader, *master); !masters) return std::unexpected(std::move(masters.error()));
  }
  presentation.normalize();
  auto finished = std::move(warnings).finish();
  PptxContext context;
  const auto* own = package.relationships(theme_part);
  if (own == nullptr || own->empty()) {
    context.theme_part = theme->data;
    context.theme_part_theme = read_as;
  }
  return PptxRead{std::move(presentation), std::move(finished.lines), std::move(finished.records), std::move(context)};
}

}  // namespace fmt_pptx::read

namespace fmt_pptx {

std::expected<read::PptxRead, Error> read_design_file(std::string_view bytes, core_model::units::Emu width,
                                                      core_model::units::Emu height) {
  auto package = fmt_ooxml::package::Package::open(bytes);
  if (!package) return std::unexpected(Error(package.error()));
  const auto main = package->main_document_part();
  if (!main) return std::unexpected(Error(Error::MissingPart{"officeDocument relationship"}));
  if (const auto* part = package->part(*main);
      part != nullptr && part->content_type.size() >= 9 && part->content_type.ends_with("theme+xml"))
    return read::read_thmx(*package, *main, width, height);
  return read::read_with_context(bytes, read::ReadFor::Design);
}

}  // namespace fmt_pptx
