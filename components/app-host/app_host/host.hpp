#pragma once
// The undo host: owns one document, runs commands on it, keeps the inverses on an undo and a redo
// stack (the undo stack bounded by a number of steps and, for a document that can tell how large an
// inverse is, by the bytes both stacks hold), counts revisions and knows whether the document is in
// its last saved state. No lock: the owner keeps the host behind its window's lock.
//
// The saved state is an undo depth plus whether it can still be reached. A new command issued below
// the saved depth discards the redo side that held it; trimming the oldest entries can drop it; a
// command without an inverse makes it unreachable. Until the next save the document is then dirty.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <optional>
#include <utility>

#include "app_host/document.hpp"
#include "app_host/envelope.hpp"

namespace app_common::host {

// A document may tell about how many bytes an inverse it made holds (`history_bytes`); the host then
// bounds its history by that size as well.
template <class D>
concept MeasuredDocument = requires(const D& d, const typename D::Command& c) {
  { d.history_bytes(c) } -> std::convertible_to<std::size_t>;
};

template <Document D>
class Host {
 public:
  using Command = typename D::Command;
  using Patch = typename D::Patch;
  using Error = typename D::Error;
  using Reply = std::expected<Envelope<Patch>, Error>;
  // Nothing (an empty stack: not an error), an envelope, or the document's error.
  using Step = std::expected<std::optional<Envelope<Patch>>, Error>;

  // `limit` steps at most; and, for a measured document, no more than `byte_limit` bytes held by
  // both stacks, the oldest steps dropped first but never the newest one.
  Host(D document, std::size_t limit, std::size_t byte_limit = SIZE_MAX)
      : document_(std::move(document)), limit_(limit), byte_limit_(byte_limit) {}

  Reply apply(const Command& command) {
    auto applied = document_.apply(command, Run::Command);
    if (!applied) return std::unexpected(std::move(applied).error());
    if (applied->inverse) {
      // The saved state lay on the redo side, which is about to go.
      if (saved_reachable_ && saved_depth_ > undo_.size()) saved_reachable_ = false;
      redo_.clear();
      for (std::size_t bytes : redo_bytes_) held_bytes_ -= bytes;
      redo_bytes_.clear();
      push(undo_, undo_bytes_, std::move(*applied->inverse));
      ++recorded_;
      trim();
    } else {
      saved_reachable_ = false;
    }
    return envelope(std::move(applied->patch));
  }

  Step undo() { return replay(undo_, undo_bytes_, redo_, redo_bytes_, Run::Undo); }
  Step redo() { return replay(redo_, redo_bytes_, undo_, undo_bytes_, Run::Redo); }

  // Installs a new document and forgets all history; the new document counts as saved.
  void replace(D document) {
    document_ = std::move(document);
    undo_.clear();
    redo_.clear();
    undo_bytes_.clear();
    redo_bytes_.clear();
    held_bytes_ = 0;
    saved_reachable_ = true;
    saved_depth_ = 0;
    ++revision_;
  }

  // The frontend saved the document as it is now.
  void mark_saved() {
    saved_reachable_ = true;
    saved_depth_ = undo_.size();
  }
  // The document matches no saved file (restored from a crash-recovery snapshot).
  void mark_unsaved() { saved_reachable_ = false; }

  Revision revision() const { return revision_; }
  std::size_t undo_depth() const { return undo_.size(); }
  std::size_t redo_depth() const { return redo_.size(); }
  std::size_t limit() const { return limit_; }
  // How many commands have put an inverse on the undo stack, trimmed or not.
  std::uint64_t commands_recorded() const { return recorded_; }
  // What the two stacks hold, as the document measures it (0 for a document that does not).
  std::size_t history_bytes() const { return held_bytes_; }
  bool dirty() const { return !saved_reachable_ || saved_depth_ != undo_.size(); }
  const D& document() const { return document_; }
  // The document itself, for state that lies outside the history (its name, the view a save
  // stores): what is changed here raises no revision and cannot be undone.
  D& untracked_document() { return document_; }

  // The state as it stands, with a change record that changes nothing; the revision is not raised.
  Envelope<Patch> current(Patch empty) const {
    return {revision_, std::move(empty), !undo_.empty(), !redo_.empty(), dirty()};
  }

 private:
  // Pops the newest entry of `from` and runs it; its inverse goes on `to`. A failing entry is put
  // back where it was, and nothing else changes.
  Step replay(std::deque<Command>& from, std::deque<std::size_t>& from_bytes, std::deque<Command>& to,
              std::deque<std::size_t>& to_bytes, Run run) {
    if (from.empty()) return std::optional<Envelope<Patch>>{};
    Command entry = std::move(from.back());
    const std::size_t entry_bytes = from_bytes.back();
    from.pop_back();
    from_bytes.pop_back();
    held_bytes_ -= entry_bytes;
    auto applied = document_.apply(entry, run);
    if (!applied) {
      from.push_back(std::move(entry));
      from_bytes.push_back(entry_bytes);
      held_bytes_ += entry_bytes;
      return std::unexpected(std::move(applied).error());
    }
    if (applied->inverse) {
      push(to, to_bytes, std::move(*applied->inverse));
      if (run == Run::Redo) trim();
    }
    return std::optional<Envelope<Patch>>(envelope(std::move(applied->patch)));
  }

  void push(std::deque<Command>& stack, std::deque<std::size_t>& bytes, Command command) {
    std::size_t size = 0;
    if constexpr (MeasuredDocument<D>) size = document_.history_bytes(command);
    stack.push_back(std::move(command));
    bytes.push_back(size);
    held_bytes_ += size;
  }

  // Drops the oldest undo entries beyond the step limit, and then while the stacks hold more than
  // the byte limit (keeping the newest entry); the saved depth moves down with them, and the saved
  // state is lost when it was among them.
  void trim() {
    std::size_t dropped = undo_.size() > limit_ ? undo_.size() - limit_ : 0;
    std::size_t held = held_bytes_;
    for (std::size_t i = 0; i < dropped; ++i) held -= undo_bytes_[i];
    while (held > byte_limit_ && dropped + 1 < undo_.size()) held -= undo_bytes_[dropped++];
    if (dropped == 0) return;
    held_bytes_ = held;
    undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(dropped));
    undo_bytes_.erase(undo_bytes_.begin(), undo_bytes_.begin() + static_cast<std::ptrdiff_t>(dropped));
    if (saved_depth_ < dropped) {
      saved_reachable_ = false;
      saved_depth_ = 0;
    } else {
      saved_depth_ -= dropped;
    }
  }

  Envelope<Patch> envelope(Patch patch) {
    ++revision_;
    return {revision_, std::move(patch), !undo_.empty(), !redo_.empty(), dirty()};
  }

  D document_;
  std::deque<Command> undo_;
  std::deque<Command> redo_;
  std::deque<std::size_t> undo_bytes_;  // what each entry holds, beside it
  std::deque<std::size_t> redo_bytes_;
  std::size_t held_bytes_ = 0;
  std::uint64_t recorded_ = 0;
  std::size_t limit_;
  std::size_t byte_limit_;
  std::uint64_t saved_depth_ = 0;
  bool saved_reachable_ = true;
  Revision revision_ = 0;
};

// The history limits of a document window: steps, and the bytes the steps may hold (a handful of
// edits of a 100 MB text must not keep gigabytes for undo).
inline constexpr std::size_t window_history_limit = 200;
inline constexpr std::size_t window_history_bytes = std::size_t{256} << 20;

}  // namespace app_common::host
