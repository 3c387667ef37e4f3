#pragma once
// PriskDocument: the open presentation as the engine holds it, with its name and what a later
// save keeps from the last PPTX read. Every edit comes through apply (the undo host's document
// interface): the command runs through exec, the one frame that repairs sections and custom shows
// after it, and its change record is built from what it reported.
//
// An edit costs what it touches, not the size of the deck: the repairs run only when what they
// repair can have changed (the slide list, or shows not yet checked), the slide order is compared
// only for the kinds that can change it, and lookups by id go through the presentation's hints.
//
// A command either succeeds with exactly one inverse command or fails with the presentation as it
// was (the node-id counter may have moved on; ids are never handed back).
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app_host/document.hpp"
#include "core_model/media_id.hpp"
#include "fmt_pptx/read/pptx_context.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/slide/slide.hpp"
#include "model_prisk/table/table.hpp"
#include "prisk_core/command/prisk_command.hpp"
#include "prisk_core/doc/changes.hpp"
#include "prisk_core/doc/prisk_error.hpp"
#include "prisk_core/patch/prisk_patch.hpp"

namespace prisk_core::doc {

using command::PriskCommand;
using model_prisk::NodeId;

template <class T = PriskCommand>
using Result = std::expected<T, PriskError>;

using SlideEdit = std::function<Result<void>(model_prisk::slide::Slide&)>;
using ShapeEdit = std::function<Result<void>(model_prisk::shape::Shape&)>;
using TableEdit = std::function<Result<void>(model_prisk::table::Table&)>;

// An item a command put into the media store: its id, and whether the store did not hold that
// content before (only then may the command's undo take it out again).
struct StoredMedia {
  core_model::media::MediaId id;
  bool is_new = false;
};

class PriskDocument {
 public:
  using Command = PriskCommand;
  using Patch = patch::PriskPatch;
  using Error = PriskError;

  model_prisk::presentation::Presentation presentation;
  std::optional<std::string> name;
  std::optional<fmt_pptx::read::PptxContext> read_context;

  // The editor's new presentation, no name, no read context.
  static PriskDocument create();
  // A document over a presentation that arrived whole: no node id used twice (slides with their
  // shapes and animations, then the primary master's and layouts' shapes), the model's checks,
  // then every empty text body gets its paragraph. InvalidDocument names the first broken rule.
  static Result<PriskDocument> from_presentation(model_prisk::presentation::Presentation presentation);
  model_prisk::presentation::Presentation into_presentation() &&;
  // The file name to offer when saving: the name with ".pptx" for its extension.
  std::string suggested_name() const;

  // The undo host's entry: runs the command and builds its change record. `run` says whether it
  // is a new command (checked in full) or the replay of one of this document's own inverses.
  Result<app_common::host::Applied<Patch, Command>> apply(const Command& command, app_common::host::Run run);
  // About how many bytes an inverse holds on the undo history (doc/history_bytes.hpp), by which
  // the host bounds the history.
  std::size_t history_bytes(const Command& command) const;

  // One command with the section and custom-show repairs; the way in for nested commands too.
  Result<> exec(const Command& command, Changes& changes);
  // The arm of the command's kind, without repairs.
  Result<> exec_inner(const Command& command, Changes& changes);
  // The change record of a finished command, from the slide ids as they were before it.
  Patch finish(std::span<const NodeId> before, const Changes& changes) const;
  // The same for a command that left the slide list as it was.
  Patch finish(const Changes& changes) const;

  // ---- scopes: snapshot, edit in place, restore on failure; on success prune animations, order
  // triggers, follow connectors, report the slides and answer the snapshot as the inverse ----
  Result<> edit_slide(NodeId slide, Changes& changes, const SlideEdit& edit);
  Result<> edit_slides(std::span<const NodeId> slides, Changes& changes, const SlideEdit& edit);
  Result<> edit_shapes(std::span<const NodeId> shapes, Changes& changes, const ShapeEdit& edit);
  Result<> edit_table(NodeId shape, Changes& changes, const TableEdit& edit);
  // The distinct slides holding the shapes, in order of first appearance.
  Result<std::vector<NodeId>> slides_of(std::span<const NodeId> shapes) const;
  // The one slide on whose own shape list every shape lies, each listed once.
  Result<NodeId> top_level_slide(std::span<const NodeId> shapes) const;

  // Gives every top-level shape of the slide with id 0 a fresh id and its default name.
  Result<void> fresh_ids(NodeId slide);

  // ---- media (add_media.cpp): the one way commands store bytes ----
  // Decodes the Base64 text (BadRequest "invalid base64: …") and stores the bytes under the
  // content type, which the callers have checked.
  Result<StoredMedia> add_media(std::string content_type, std::string_view base64);
  // Stores bytes already decoded; content the store holds already gives its id and is not new.
  StoredMedia store_media(std::string content_type, std::vector<std::uint8_t> bytes);

  // ---- the design (design_lookups.cpp) ----
  // "restoreDesign" holding copies of the primary master, layouts and theme and of every extra
  // design: the inverse of any change to them, taken before the change. Changes nothing.
  command::RestoreDesign design_snapshot() const;
  // The index of the first layout of that kind in the list, else "unknown layout <key>".
  static Result<std::size_t> layout_index(std::span<const model_prisk::layout::Layout> layouts,
                                          const model_prisk::layout::LayoutKind& kind);
  // A custom name for a layout about to join the primary layouts that none of them goes by: its
  // display name trimmed ("Custom Layout" when blank), else that name, a blank and 2, 3, ….
  std::string unique_custom(const model_prisk::layout::Layout& layout) const;

  // True while the command running is a replay of the document's own inverse (undo, redo, or a
  // failed compound rolling back): such commands install what they carry without checking it
  // again, since the document made them.
  bool replaying() const { return replaying_; }

 private:
  // The fields of the change record that do not depend on the slide list.
  void finish_parts(Patch& out, const Changes& changes) const;

  bool replaying_ = false;
  // The custom shows have had their slide ids checked against the slides since they were last
  // installed unchecked (by a replay, or with the document itself): until the slide list changes,
  // the repair after a command need not look at the slides.
  bool show_slides_checked_ = false;

  friend class Replay;
};

// Marks the document as replaying for as long as it lives.
class Replay {
 public:
  explicit Replay(PriskDocument& document, bool on = true) : document_(document), was_(document.replaying_) {
    document_.replaying_ = was_ || on;
  }
  ~Replay() { document_.replaying_ = was_; }
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

 private:
  PriskDocument& document_;
  bool was_;
};

// The checks of a presentation that arrives whole: no node id used twice, then the model's own
// rules. InvalidDocument names the first broken one.
std::optional<PriskError> check_whole(const model_prisk::presentation::Presentation& presentation);

// The inverse of a command that may have stored media: its own inverse (the slide content put
// back), then, when the bytes were new, their removal, so that undo takes them out only once
// nothing refers to them; the redo brings them back under the same id before the slide.
PriskCommand undo_with_media(PriskCommand inverse, const StoredMedia& stored);

// The ids of the slides in order.
std::vector<NodeId> slide_ids(const model_prisk::presentation::Presentation& presentation);

// Whether the command can add, remove or reorder slides or give one another id (a compound when
// one of its steps can): the slide list then needs comparing, the sections and the custom shows
// repairing. Every other command leaves the slide ids as they were, in their order.
bool reorders_slides(const PriskCommand& command);

// Re-routes the connectors of a slide after its shapes changed, comparing it with the slide as it
// was: ends at shapes that are gone or cannot take them come loose, a connector dragged away from
// shapes that stayed lets go of them, and a connector whose own members or attached shapes changed
// is laid out again.
void follow_connectors(const model_prisk::slide::Slide& old_slide, model_prisk::slide::Slide& new_slide);

}  // namespace prisk_core::doc

static_assert(app_common::host::Document<prisk_core::doc::PriskDocument>);
