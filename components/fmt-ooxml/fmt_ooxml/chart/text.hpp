#pragma once
// Text properties of chart elements ("c:txPr", "c:rich"): the font, size, bold, italic, colour and
// rotation of the first paragraph's default and first run properties, and the plain text of a rich
// text body. The writer emits one paragraph whose default run properties carry the format.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core_model/chart/text_format.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// The format of a "c:txPr" or "c:rich"; none when it sets nothing.
std::optional<core_model::chart::TextFormat> read_text_format(const xml::El& body);
// Overlays one "a:defRPr" or "a:rPr" onto the format.
void read_rpr(const xml::El& rpr, core_model::chart::TextFormat& format);
// The paragraphs of a "c:rich" joined by line feeds; a line break is a line feed too.
std::string rich_text(const xml::El& rich);

enum class Vertical : bool { No, Yes };

// A "c:txPr" with the format; `vertical` turns the text a quarter turn when no rotation is set.
void write_text_format(xml::XmlOut& out, const core_model::chart::TextFormat& format, Vertical vertical);
// A run-properties element named `name`, with an optional first attribute.
void write_rpr(xml::XmlOut& out, std::string_view name, const core_model::chart::TextFormat& format,
               std::optional<xml::Attr> extra);
void body_pr(xml::XmlOut& out, std::optional<std::int32_t> rotation, Vertical vertical);

}  // namespace fmt_ooxml::chart
