#pragma once
// Writing links: the sink of the part being written adds the relationship a link needs and gives
// the link in XML form; write_hlink writes the element. All links of one part to the same web
// address or slide share one relationship.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "fmt_ooxml/relationships.hpp"
#include "model_prisk/link/hyperlink.hpp"
#include "model_prisk/node_id.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::link {

inline constexpr std::string_view kSlideRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
inline constexpr std::string_view kHyperlinkRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

struct LinkXml {
  std::string rid;  // empty when the link needs no relationship
  std::optional<std::string> action;
  std::optional<std::string> tooltip;
  bool operator==(const LinkXml&) const = default;
};

class LinkSink {
 public:
  // The link in XML form, with the relationship it needs added; none when it is not written.
  virtual std::optional<LinkXml> link(const model_prisk::link::Hyperlink& hyperlink) = 0;

 protected:
  ~LinkSink() = default;
};

class PartLinks final : public LinkSink {
 public:
  using SlideNumber = std::function<std::optional<std::uint32_t>(model_prisk::NodeId)>;

  // `prefix` goes before a slide part's file name: empty in a slide part, "../slides/" in a
  // master or layout part. `link_map` is shared by all links of the part.
  PartLinks(fmt_ooxml::relationships::Relationships& rels, SlideNumber slide_number, std::string prefix,
            std::map<std::string, std::string>& link_map)
      : rels_(rels), slide_number_(std::move(slide_number)), prefix_(std::move(prefix)), link_map_(link_map) {}

  std::optional<LinkXml> link(const model_prisk::link::Hyperlink& hyperlink) override;

 private:
  std::string relationship(std::string_view type, const std::string& target, fmt_ooxml::relationships::TargetMode mode);

  fmt_ooxml::relationships::Relationships& rels_;
  SlideNumber slide_number_;
  std::string prefix_;
  std::map<std::string, std::string>& link_map_;
};

// An empty a:hlinkClick: r:id always (also empty), then action and tooltip when present.
void write_hlink(xml::XmlOut& out, const LinkXml& link);

}  // namespace fmt_pptx::link
