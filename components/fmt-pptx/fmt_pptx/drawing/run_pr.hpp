#pragma once
// a:rPr and its kin (a:defRPr, a:endParaRPr): the run properties of text, read into the model and
// written from it, both from one table of their attributes and children (run_pr.cpp). What the
// model cannot hold is dropped with a coded warning; nothing fails.
#include <optional>
#include <string_view>

#include "core_model/run_properties.hpp"
#include "fmt_pptx/link/part_links.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::drawing {

// Whether a run-properties element is written even when it would be empty.
enum class ForceRpr : bool { No, Yes };

core_model::run::RunProperties read_rpr(const xml::El& rpr, warn::Warnings& warnings);

// The element `name` for the properties, with the link's a:hlinkClick last; nothing when there is
// nothing to write and the element is not forced.
void write_rpr_link(xml::XmlOut& out, std::string_view name, const core_model::run::RunProperties& props,
                    ForceRpr force, const std::optional<link::LinkXml>& link);

}  // namespace fmt_pptx::drawing
