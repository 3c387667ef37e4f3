#pragma once
// The document properties of a file another program wrote (title, author, dates, keywords in
// docProps/core.xml; the user's own named properties in docProps/custom.xml): found through the
// package relationships when a file is read, kept as the file held them, and written back at
// every save, the core properties with their modified date set to the save's time.
#include <optional>
#include <string>
#include <string_view>

#include "fmt_ooxml/package.hpp"

namespace fmt_pptx::parts {

struct DocumentProps {
  std::optional<std::string> core;    // the bytes of the core properties part
  std::optional<std::string> custom;  // the bytes of the custom properties part
  bool operator==(const DocumentProps&) const = default;
};

inline constexpr std::string_view kCorePropsType =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr std::string_view kCustomPropsType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties";
inline constexpr std::string_view kCustomPropsContentType =
    "application/vnd.openxmlformats-officedocument.custom-properties+xml";

// The parts the package relationships name, each kept only when it is well-formed XML whose root
// is what such a part holds (coreProperties, Properties).
DocumentProps read_document_props(const fmt_ooxml::package::Package& package);

// The kept core properties with the text of the root's "modified" child replaced by `modified` (a
// W3CDTF time, "2026-12-27T23:59:00Z"); without such a child one is added before the root's end.
// An empty `modified` leaves the bytes as they are; bytes that do not read to the end as XML are
// returned unchanged.
std::string core_xml_saved(std::string_view kept, std::string_view modified);

}  // namespace fmt_pptx::parts
