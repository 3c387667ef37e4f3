#pragma once
// The kept copy of a chart part that the model cannot represent: the part's bytes as they stand,
// event by event, except what would dangle once the part is saved again without relationships:
// user shapes and external data (whole elements), and every attribute in the relationships
// namespace (the prefixes the root binds to it), such as a picture's "r:embed"; and with the flags
// that its data labels leave out written as "0", what the program that wrote it took them to be.
#include <string>
#include <string_view>

namespace fmt_ooxml::chart {

struct ReadOnlyCopy {
  std::string xml;                // well-formed UTF-8
  bool dropped_elements = false;  // user shapes or external data were removed
  bool dropped_relationship_refs = false;
};

// Bytes the pull reader cannot read to the end are kept unchanged.
ReadOnlyCopy read_only_copy(std::string_view bytes);

}  // namespace fmt_ooxml::chart
