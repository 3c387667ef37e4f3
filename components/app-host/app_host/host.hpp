#pragma once
// The undo host: owns one document, runs commands on it, keeps the inverses on an undo and a redo
// stack (the undo stack bounded by a limit), counts revisions and knows whether the document is in
// its last saved state. No lock: the owner keeps the host behind its window's lock.
//
// The saved state is an undo depth plus whether it can still be reached. A new command issued below
// the saved depth discards the redo side that held it; trimming the oldest entries can drop it; a
// command without an inverse makes it unreachable. Until the next save the document is then dirty.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <optional>
#include <utility>

#include "app_host/document.hpp"
#include "app_host/envelope.hpp"

namespace app_common::host {

template <Document D>
class Host {
 public:
  using Command = typename D::Command;
  using Patch = typename D::Patch;
  using Error = typename D::Error;
  using Reply = std::expected<Envelope<Patch>, Error>;
  // Nothing (an empty stack: not an error), an envelope, or the document's error.
  using Step = std::expected<std::optional<Envelope<Patch>>, Error>;

  Host(D document, std::size_t limit) : document_(std::move(document)), limit_(limit) {}

  Reply apply(const Command& command) {
    auto applied = document_.apply(command, Run::Command);
    if (!applied) return std::unexpected(std::move(applied).error());
    if (applied->inverse) {
      // The saved state lay on the redo side, which is about to go.
      if (saved_reachable_ && saved_depth_ > undo_.size()) saved_reachable_ = false;
      redo_.clear();
      undo_.push_back(std::move(*applied->inverse));
      trim();
    } else {
      saved_reachable_ = false;
    }
    return envelope(std::move(applied->patch));
  }

  Step undo() { return replay(undo_, redo_, Run::Undo); }
  Step redo() { return replay(redo_, undo_, Run::Redo); }

  // Installs a new document and forgets all history; the new document counts as saved.
  void replace(D document) {
    document_ = std::move(document);
    undo_.clear();
    redo_.clear();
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
  Step replay(std::deque<Command>& from, std::deque<Command>& to, Run run) {
    if (from.empty()) return std::optional<Envelope<Patch>>{};
    Command entry = std::move(from.back());
    from.pop_back();
    auto applied = document_.apply(entry, run);
    if (!applied) {
      from.push_back(std::move(entry));
      return std::unexpected(std::move(applied).error());
    }
    if (applied->inverse) {
      to.push_back(std::move(*applied->inverse));
      if (run == Run::Redo) trim();
    }
    return std::optional<Envelope<Patch>>(envelope(std::move(applied->patch)));
  }

  // Drops the oldest undo entries beyond the limit; the saved depth moves down with them, and the
  // saved state is lost when it was among them.
  void trim() {
    if (undo_.size() <= limit_) return;
    const std::size_t dropped = undo_.size() - limit_;
    undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(dropped));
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
  std::size_t limit_;
  std::uint64_t saved_depth_ = 0;
  bool saved_reachable_ = true;
  Revision revision_ = 0;
};

// The history limit of a document window.
inline constexpr std::size_t window_history_limit = 200;

}  // namespace app_common::host
