#pragma once
// MenuTexts: the 22 texts of the native application menu in the user's language, sent by the page;
// a missing key keeps its English default ("{app}" stands for the application's name). MenuState
// keeps the latest set for the whole application.
#include <mutex>
#include <optional>
#include <string>

#include "json/record.hpp"

namespace app_prisk_lib {

struct MenuTexts {
  std::string about = "About {app}";
  std::string services = "Services";
  std::string hide = "Hide {app}";
  std::string hide_others = "Hide Others";
  std::string show_all = "Show All";
  std::string quit = "Quit {app}";
  std::string file = "File";
  std::string new_window = "New";
  std::string close_window = "Close Window";
  std::string edit = "Edit";
  std::string undo = "Undo";
  std::string redo = "Redo";
  std::string cut = "Cut";
  std::string copy = "Copy";
  std::string paste = "Paste";
  std::string select_all = "Select All";
  std::string view = "View";
  std::string fullscreen = "Enter Full Screen";
  std::string window = "Window";
  std::string minimize = "Minimize";
  std::string zoom = "Zoom";
  std::string bring_all_to_front = "Bring All to Front";
  bool operator==(const MenuTexts&) const = default;
};

class MenuState {
 public:
  // Keeps `texts` unless they equal the stored ones; true when the stored set changed.
  bool store(const MenuTexts& texts);
  std::optional<MenuTexts> current() const;

 private:
  mutable std::mutex mutex_;
  std::optional<MenuTexts> texts_;
};

}  // namespace app_prisk_lib

template <>
struct json::Record<app_prisk_lib::MenuTexts> {
  using M = app_prisk_lib::MenuTexts;
  static constexpr std::string_view name = "MenuTexts";
  static constexpr auto members = json::Members{
      json::defaulted("about", &M::about),
      json::defaulted("services", &M::services),
      json::defaulted("hide", &M::hide),
      json::defaulted("hideOthers", &M::hide_others),
      json::defaulted("showAll", &M::show_all),
      json::defaulted("quit", &M::quit),
      json::defaulted("file", &M::file),
      json::defaulted("newWindow", &M::new_window),
      json::defaulted("closeWindow", &M::close_window),
      json::defaulted("edit", &M::edit),
      json::defaulted("undo", &M::undo),
      json::defaulted("redo", &M::redo),
      json::defaulted("cut", &M::cut),
      json::defaulted("copy", &M::copy),
      json::defaulted("paste", &M::paste),
      json::defaulted("selectAll", &M::select_all),
      json::defaulted("view", &M::view),
      json::defaulted("fullscreen", &M::fullscreen),
      json::defaulted("window", &M::window),
      json::defaulted("minimize", &M::minimize),
      json::defaulted("zoom", &M::zoom),
      json::defaulted("bringAllToFront", &M::bring_all_to_front),
  };
};
JSON_CODEC(app_prisk_lib::MenuTexts);
