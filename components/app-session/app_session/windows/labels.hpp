#pragma once
// Document-window labels: "main" for the first window, then "doc-1", "doc-2", ... Other labels
// ("audience", "audience-doc-1") belong to windows that are not document windows.
#include <cstdint>
#include <string>
#include <string_view>

namespace app_common::windows {

// "main", or "doc-" followed by anything.
bool is_document_label(std::string_view label);

// Hands out free document-window labels. "main" comes again only while no "doc-" label has been
// handed out; after that the numbers only grow, skipping labels that windows already bear.
struct Labels {
  std::uint32_t counter = 0;  // the number of the last "doc-" label handed out

  template <class Exists>  // bool(std::string_view label): a window with this label exists
  std::string next(Exists&& exists) {
    if (counter == 0 && !exists(std::string_view("main"))) return "main";
    for (;;) {
      ++counter;
      std::string label = "doc-" + std::to_string(counter);
      if (!exists(std::string_view(label))) return label;
    }
  }
};

}  // namespace app_common::windows
