#pragma once
// p:sldLayout into a Layout: its kind and name, placeholders laid over the master's, background,
// shapes and guides; with the texts of its date, footer and slide-number placeholders and whether
// its p:hf turns all three off, which the master's header and footer settings are made from.
// Also the placeholder types of a slide's tree, from which its layout kind is chosen.
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/error.hpp"
#include "fmt_pptx/read/placeholder_def.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

struct LayoutRead {
  model_prisk::layout::Layout layout;
  std::vector<PlaceholderText> texts;
  bool hf_off = false;
};

// None when the package lacks the part. `existing` are the layouts already beside this one: a
// built-in kind one of them has, and a custom name one of them has, are not given again.
std::expected<std::optional<LayoutRead>, Error> read_layout(Reader& reader, const fmt_ooxml::part_name::PartName& part,
                                                            const model_prisk::master::SlideMaster& master,
                                                            std::span<const model_prisk::layout::Layout> existing);

// Appends the ph type of every placeholder in the tree ("obj" without a type), a group's members
// before the group, alternate content through its Fallback (else its Choice).
void collect_ph_types(const xml::El& tree, std::vector<std::string>& out);

// "obj", "pic", "tbl", "dgm", "body", "chart", "media" and "clipArt".
bool is_body_like(std::string_view type);

}  // namespace fmt_pptx::read
