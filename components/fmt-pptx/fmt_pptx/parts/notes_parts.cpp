#include "fmt_pptx/parts/notes_parts.hpp"

#include "fmt_pptx/parts/presentation_parts.hpp"
#include "fmt_pptx/props/namespaces.hpp"

namespace fmt_pptx::parts {

namespace {

using xml::XmlOut;

void notes_paragraphs(XmlOut& out, std::string_view text) {
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = text.find('\n', begin);
    const auto piece = text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    if (piece.empty()) {
      out.empty("a:p");
    } else {
      out.start("a:p");
      out.start("a:r");
      out.empty("a:rPr", {{"lang", "en-US"}, {"dirty", "0"}});
      out.text_el("a:t", {}, piece);
      out.end("a:r");
      out.end("a:p");
    }
    if (end == std::string_view::npos) return;
    begin = end + 1;
  }
}

}  // namespace

void notes_ph(XmlOut& out, std::uint32_t id, std::string_view ph_type, const std::optional<NotesFrame>& frame,
              const std::optional<std::string>& text) {
  const bool body = ph_type == "body";
  const std::string id_text = std::to_string(id);
  const std::string name =
      std::string(body ? "Notes Placeholder " : "Slide Image Placeholder ") + std::to_string(id - 1);
  out.start("p:sp");
  out.start("p:nvSpPr");
  out.empty("p:cNvPr", {{"id", id_text}, {"name", name}});
  out.start("p:cNvSpPr");
  if (body) out.empty("a:spLocks", {{"noGrp", "1"}});
  else out.empty("a:spLocks", {{"noGrp", "1"}, {"noRot", "1"}, {"noChangeAspect", "1"}});
  out.end("p:cNvSpPr");
  out.start("p:nvPr");
  if (body) out.empty("p:ph", {{"type", "body"}, {"idx", "1"}});
  else out.empty("p:ph", {{"type", ph_type}});
  out.end("p:nvPr");
  out.end("p:nvSpPr");
  if (frame) {
    out.start("p:spPr");
    out.start("a:xfrm");
    out.empty("a:off", {{"x", (*frame)[0]}, {"y", (*frame)[1]}});
    out.empty("a:ext", {{"cx", (*frame)[2]}, {"cy", (*frame)[3]}});
    out.end("a:xfrm");
    out.start("a:prstGeom", {{"prst", "rect"}});
    out.empty("a:avLst");
    out.end("a:prstGeom");
    out.end("p:spPr");
  } else {
    out.empty("p:spPr");
  }
  if (body) {
    out.start("p:txBody");
    out.empty("a:bodyPr");
    out.empty("a:lstStyle");
    notes_paragraphs(out, text ? std::string_view(*text) : std::string_view());
    out.end("p:txBody");
  }
  out.end("p:sp");
}

std::string notes_slide_xml(const std::optional<std::string>& text) {
  auto out = XmlOut::create();
  out.start(
      "p:notes",
      {{"xmlns:a", props::kDrawingNs}, {"xmlns:r", props::kRelationshipsNs}, {"xmlns:p", props::kPresentationNs}});
  out.start("p:cSld");
  sp_tree_start(out);
  notes_ph(out, 2, "sldImg", std::nullopt, std::nullopt);
  notes_ph(out, 3, "body", std::nullopt, text);
  out.end("p:spTree");
  out.end("p:cSld");
  out.start("p:clrMapOvr");
  out.empty("a:masterClrMapping");
  out.end("p:clrMapOvr");
  out.end("p:notes");
  return std::move(out).finish();
}

std::string notes_master_xml() {
  auto out = XmlOut::create();
  out.start(
      "p:notesMaster",
      {{"xmlns:a", props::kDrawingNs}, {"xmlns:r", props::kRelationshipsNs}, {"xmlns:p", props::kPresentationNs}});
  out.start("p:cSld");
  sp_tree_start(out);
  notes_ph(out, 2, "sldImg", NotesFrame{"685800", "1143000", "5486400", "3086100"}, std::nullopt);
  notes_ph(out, 3, "body", NotesFrame{"685800", "4400550", "5486400", "3600450"}, std::nullopt);
  out.end("p:spTree");
  out.end("p:cSld");
  out.empty("p:clrMap", {{"bg1", "lt1"},
                         {"tx1", "dk1"},
                         {"bg2", "lt2"},
                         {"tx2", "dk2"},
                         {"accent1", "accent1"},
                         {"accent2", "accent2"},
                         {"accent3", "accent3"},
                         {"accent4", "accent4"},
                         {"accent5", "accent5"},
                         {"accent6", "accent6"},
                         {"hlink", "hlink"},
                         {"folHlink", "folHlink"}});
  out.end("p:notesMaster");
  return std::move(out).finish();
}

}  // namespace fmt_pptx::parts
