#include "fmt_pptx/parts/presentation_parts.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "fmt_pptx/master/text_styles.hpp"
#include "fmt_pptx/master/write_master_styles.hpp"
#include "fmt_pptx/props/namespaces.hpp"
#include "fmt_pptx/props/p15_guides.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::parts {

namespace {

using xml::XmlOut;

constexpr std::string_view kP14 = "http://schemas.microsoft.com/office/powerpoint/2010/main";
constexpr std::string_view kSectionsUri = "{521415D9-36F7-43E2-AB2F-B90AF26B5E84}";
constexpr std::string_view kNotesGuidesUri = "{2D200454-40CA-4A62-9FC3-DE9A4176ACB9}";

std::string slide_rid(std::size_t index) { return "rId" + std::to_string(index + 2); }

// The deck's own levels, or the built-in style of a new presentation.
void write_default_text_style(XmlOut& out, const std::optional<std::vector<model_prisk::master::LevelStyle>>& levels) {
  out.start("p:defaultTextStyle");
  if (levels) {
    out.start("a:defPPr");
    out.empty("a:defRPr", {{"lang", "en-US"}});
    out.end("a:defPPr");
    master::write_levels(out, *levels);
    out.end("p:defaultTextStyle");
    return;
  }
  out.start("a:defPPr");
  out.empty("a:defRPr", {{"lang", "en-US"}});
  out.end("a:defPPr");
  out.start("a:lvl1pPr", {{"marL", "0"},
                          {"algn", "l"},
                          {"defTabSz", "914400"},
                          {"rtl", "0"},
                          {"eaLnBrk", "1"},
                          {"latinLnBrk", "0"},
                          {"hangingPunct", "1"}});
  out.start("a:defRPr", {{"sz", "1800"}, {"kern", "1200"}});
  out.start("a:solidFill");
  out.empty("a:schemeClr", {{"val", "tx1"}});
  out.end("a:solidFill");
  out.empty("a:latin", {{"typeface", "+mn-lt"}});
  out.empty("a:ea", {{"typeface", "+mn-ea"}});
  out.empty("a:cs", {{"typeface", "+mn-cs"}});
  out.end("a:defRPr");
  out.end("a:lvl1pPr");
  out.end("p:defaultTextStyle");
}

// Sections carry no id in the model; the written ones are numbered from the section's position.
std::string section_id(std::size_t k) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "{%08llX-5EC7-4E1D-8A3B-%012llX}",
                static_cast<unsigned long long>(0x5EC71000ULL + k), static_cast<unsigned long long>(k + 1));
  return text.data();
}

void write_sections(XmlOut& out, const model_prisk::presentation::Presentation& presentation) {
  out.start("p:ext", {{"uri", kSectionsUri}});
  out.start("p14:sectionLst", {{"xmlns:p14", kP14}});
  for (std::size_t k = 0; k < presentation.sections.size(); ++k) {
    const auto& section = presentation.sections[k];
    const std::string id = section_id(k);
    out.start("p14:section", {{"name", section.name}, {"id", id}});
    out.start("p14:sldIdLst");
    for (const auto slide : section.slide_ids) {
      const auto index = presentation.slide_index(slide);
      if (!index) continue;
      const std::string sld_id = std::to_string(256 + *index);
      out.empty("p14:sldId", {{"id", sld_id}});
    }
    out.end("p14:sldIdLst");
    out.end("p14:section");
  }
  out.end("p14:sectionLst");
  out.end("p:ext");
}

}  // namespace

std::string presentation_xml(const model_prisk::presentation::Presentation& presentation,
                             const std::vector<MasterRef>& masters, const std::optional<std::string>& notes_master) {
  auto out = XmlOut::create();
  out.start("p:presentation", {{"xmlns:a", props::kDrawingNs},
                               {"xmlns:r", props::kRelationshipsNs},
                               {"xmlns:p", props::kPresentationNs},
                               {"saveSubsetFonts", "1"}});
  out.start("p:sldMasterIdLst");
  for (const auto& master : masters) out.empty("p:sldMasterId", {{"id", master.id}, {"r:id", master.rid}});
  out.end("p:sldMasterIdLst");
  if (notes_master) {
    out.start("p:notesMasterIdLst");
    out.empty("p:notesMasterId", {{"r:id", *notes_master}});
    out.end("p:notesMasterIdLst");
  }
  if (!presentation.slides.empty()) {
    out.start("p:sldIdLst");
    for (std::size_t i = 0; i < presentation.slides.size(); ++i) {
      const std::string id = std::to_string(256 + i), rid = slide_rid(i);
      out.empty("p:sldId", {{"id", id}, {"r:id", rid}});
    }
    out.end("p:sldIdLst");
  }
  const std::string cx = std::to_string(slide_extent(presentation.slide_size.width));
  const std::string cy = std::to_string(slide_extent(presentation.slide_size.height));
  out.empty("p:sldSz", {{"cx", cx}, {"cy", cy}});
  out.empty("p:notesSz", {{"cx", "6858000"}, {"cy", "9144000"}});
  if (!presentation.custom_shows.empty()) {
    out.start("p:custShowLst");
    for (const auto& show : presentation.custom_shows) {
      const std::string id = std::to_string(show.id);
      out.start("p:custShow", {{"name", show.name}, {"id", id}});
      out.start("p:sldLst");
      for (const auto slide : show.slide_ids) {
        const auto index = presentation.slide_index(slide);
        if (!index) continue;  // a slide deleted since the show was made
        const std::string rid = slide_rid(*index);
        out.empty("p:sld", {{"r:id", rid}});
      }
      out.end("p:sldLst");
      out.end("p:custShow");
    }
    out.end("p:custShowLst");
  }
  write_default_text_style(out, presentation.default_text_style);
  const auto& notes_guides = presentation.view.notes_guides;
  if (!presentation.sections.empty() || !notes_guides.empty()) {
    out.start("p:extLst");
    if (!presentation.sections.empty()) write_sections(out, presentation);
    props::write_p15_guides(out, kNotesGuidesUri, "p15:notesGuideLst", notes_guides);
    out.end("p:extLst");
  }
  out.end("p:presentation");
  return std::move(out).finish();
}

std::vector<model_prisk::master::LevelStyle> builtin_default_text_style() {
  auto out = XmlOut::create();
  write_default_text_style(out, std::nullopt);
  auto parsed = xml::parse(std::move(out).finish(), "/ppt/presentation.xml");
  warn::Warnings quiet;
  return parsed ? master::read_level_list(*parsed, {}, quiet) : std::vector<model_prisk::master::LevelStyle>{};
}

std::string app_xml(std::size_t slide_count) {
  auto out = XmlOut::create();
  out.start("Properties", {{"xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"}});
  out.text_el("Application", {}, "Velkora");
  out.text_el("Slides", {}, std::to_string(slide_count));
  out.end("Properties");
  return std::move(out).finish();
}

std::string core_xml() {
  auto out = XmlOut::create();
  out.empty("cp:coreProperties",
            {{"xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
             {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
             {"xmlns:dcterms", "http://purl.org/dc/terms/"},
             {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"}});
  return std::move(out).finish();
}

void sp_tree_start(XmlOut& out) {
  out.start("p:spTree");
  out.start("p:nvGrpSpPr");
  out.empty("p:cNvPr", {{"id", "1"}, {"name", ""}});
  out.empty("p:cNvGrpSpPr");
  out.empty("p:nvPr");
  out.end("p:nvGrpSpPr");
  out.start("p:grpSpPr");
  out.start("a:xfrm");
  out.empty("a:off", {{"x", "0"}, {"y", "0"}});
  out.empty("a:ext", {{"cx", "0"}, {"cy", "0"}});
  out.empty("a:chOff", {{"x", "0"}, {"y", "0"}});
  out.empty("a:chExt", {{"cx", "0"}, {"cy", "0"}});
  out.end("a:xfrm");
  out.end("p:grpSpPr");
}

}  // namespace fmt_pptx::parts
