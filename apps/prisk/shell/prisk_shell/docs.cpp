#include "prisk_shell/docs.hpp"

#include <algorithm>

#include "app_session/launch/openable.hpp"

namespace app_prisk_lib::windows {

using app_common::windows::is_document_label;

std::shared_ptr<Doc> Docs::doc(std::string_view label) {
  std::lock_guard lock(mutex_);
  if (is_document_label(label) && std::ranges::find(focus_order_, label) == focus_order_.end())
    focus_order_.insert(focus_order_.begin(), std::string(label));
  auto it = docs_.find(label);
  if (it == docs_.end()) it = docs_.emplace(std::string(label), std::make_shared<Doc>()).first;
  return it->second;
}

std::shared_ptr<Doc> Docs::get(std::string_view label) const {
  std::lock_guard lock(mutex_);
  auto it = docs_.find(label);
  return it == docs_.end() ? nullptr : it->second;
}

void Docs::focus(std::string_view label) {
  if (!is_document_label(label)) return;
  std::lock_guard lock(mutex_);
  std::erase(focus_order_, label);
  focus_order_.emplace_back(label);
}

std::optional<std::string> Docs::focused() const {
  std::lock_guard lock(mutex_);
  if (focus_order_.empty()) return std::nullopt;
  return focus_order_.back();
}

app_common::windows::QuitStep Docs::remove(std::string_view label) {
  std::lock_guard lock(mutex_);
  if (auto it = docs_.find(label); it != docs_.end()) docs_.erase(it);
  std::erase(focus_order_, label);
  std::erase_if(recovery_owners_, [&](const auto& owner) { return owner.second == label; });
  if (!is_document_label(label)) return app_common::windows::QuitStep::none();
  return quit_.closed(label);
}

std::vector<app_common::windows::WindowDoc> Docs::windows() const {
  std::lock_guard lock(mutex_);
  std::vector<app_common::windows::WindowDoc> out;
  for (const std::string& label : focus_order_) {
    auto it = docs_.find(label);
    if (it == docs_.end()) continue;
    const Doc& d = *it->second;
    app_common::windows::WindowDoc w{label, d.binding.bound(), false};
    if (!w.path) w.path = d.queue.first_openable(app_common::launch::presentation_extensions);
    w.empty = d.binding.untouched() && !d.close_guard.load() && d.queue.is_empty();
    out.push_back(std::move(w));
  }
  return out;
}

std::optional<std::vector<std::filesystem::path>> Docs::hold(std::vector<std::filesystem::path> paths) {
  std::lock_guard lock(mutex_);
  return startup_.hold(std::move(paths));
}

std::vector<std::filesystem::path> Docs::finish_startup() {
  std::lock_guard lock(mutex_);
  return startup_.finish();
}

std::string Docs::next_label(const std::function<bool(std::string_view)>& exists) {
  std::lock_guard lock(mutex_);
  return labels_.next(exists);
}

void Docs::own_recovery(std::string id, std::string label) {
  std::lock_guard lock(mutex_);
  recovery_owners_.insert_or_assign(std::move(id), std::move(label));
}

std::vector<std::string> Docs::recovery_of_others(std::string_view label) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [id, owner] : recovery_owners_)
    if (owner != label) out.push_back(id);
  return out;
}

void Docs::close_cancelled(std::string_view label) {
  std::lock_guard lock(mutex_);
  quit_.cancelled(label);
}

app_common::windows::QuitStart Docs::quit_start(
    std::span<const std::pair<std::string, app_common::windows::Guarded>> windows) {
  std::lock_guard lock(mutex_);
  std::optional<std::string_view> focused;
  if (!focus_order_.empty()) focused = focus_order_.back();
  return quit_.start(windows, focused);
}

bool Docs::quitting() const {
  std::lock_guard lock(mutex_);
  return quit_.active;
}

}  // namespace app_prisk_lib::windows
