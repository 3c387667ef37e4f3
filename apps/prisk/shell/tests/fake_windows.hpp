#pragma once
// A window system for the self-test's checks: windows with labels and titles, a registry of their
// documents, a router and a close that behave as the test says, and a clock that moves only when
// the checks sleep.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "prisk_shell/check_windows.hpp"

namespace app_prisk_lib::smoke::testing {

enum class Routing { Focus, New, FocusAndAnotherWindow };
enum class Closing { HeldThenAnswered, AtOnce, NeverAnswered, DocumentKept };

class FakeWindows : public WindowSystem {
 public:
  explicit FakeWindows(windows::Docs& docs) : docs_(docs) {}

  // A window showing a file (none: a new presentation) under a title.
  void add(const std::string& label, std::optional<std::filesystem::path> path, std::string title) {
    labels_.push_back(label);
    titles_[label] = std::move(title);
    docs_.doc(label)->binding.set(std::move(path));
  }

  Routing routing = Routing::Focus;
  Closing closing = Closing::HeldThenAnswered;
  int sleeps = 0;

  std::vector<std::string> labels() override { return labels_; }
  std::string title(const std::string& label) override { return titles_[label]; }
  Routed open(std::vector<std::filesystem::path> paths, const std::string&) override {
    Routed out;
    for (const auto& p : paths) {
      std::string shown;
      for (const auto& l : labels_)
        if (auto d = docs_.get(l); d && d->binding.current() == p) shown = l;
      if (routing == Routing::New) out.emplace_back(p, app_common::windows::New{});
      else out.emplace_back(p, app_common::windows::Focus{shown});
    }
    if (routing == Routing::FocusAndAnotherWindow) add("doc-9", std::nullopt, "Untitled – Velkora Prisk");
    return out;
  }
  std::expected<void, std::string> close(const std::string& label) override {
    // The page answers a guarded close by turning the guard off and closing: one sleep later.
    const bool guarded = docs_.get(label) && docs_.get(label)->close_guard.load();
    if (closing == Closing::AtOnce || !guarded) gone(label);
    else if (closing != Closing::NeverAnswered) closing_ = label;
    return {};
  }
  bool exists(const std::string& label) override { return std::ranges::find(labels_, label) != labels_.end(); }
  std::chrono::steady_clock::time_point now() override { return clock_; }
  void sleep(std::chrono::milliseconds pause) override {
    ++sleeps;
    clock_ += pause;
    if (!closing_.empty()) gone(std::exchange(closing_, ""));
  }

 private:
  void gone(const std::string& label) {
    std::erase(labels_, label);
    if (closing != Closing::DocumentKept) docs_.remove(label);
  }

  windows::Docs& docs_;
  std::vector<std::string> labels_;
  std::map<std::string, std::string> titles_;
  std::string closing_;
  std::chrono::steady_clock::time_point clock_{};
};

}  // namespace app_prisk_lib::smoke::testing
