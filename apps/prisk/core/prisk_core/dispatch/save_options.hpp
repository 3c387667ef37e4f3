#pragma once
// What a "savePptx" request brings besides the document: the editor's view at the time of the
// save, stored in the presentation's view properties, and the texts its date fields show.
#include <map>
#include <optional>
#include <string>

#include "fmt_pptx/drawing/date_texts.hpp"
#include "model_prisk/view/view_kind.hpp"
#include "model_prisk/view/view_props.hpp"
#include "prisk_core/dispatch/request.hpp"

namespace prisk_core::dispatch {

// Sets the last view when given; with a view state, the zoom (clamped to 10..400; cleared when the
// state has none), and the sorter zoom (clamped likewise) and the two pane sizes (at most 100000)
// that it holds, leaving the others as they are.
void apply_view_state(model_prisk::view::ViewProps& view, const std::optional<model_prisk::view::ViewKind>& last_view,
                      const std::optional<ViewState>& state);

// The date texts by format number. A key is decimal digits with at most one leading "+" and a
// value up to 255; other keys are dropped. Of keys naming the same number ("3", "03", "+3") the
// one last in byte order wins.
fmt_pptx::drawing::DateTexts date_text_map(const std::optional<std::map<std::string, std::string>>& texts);

}  // namespace prisk_core::dispatch
