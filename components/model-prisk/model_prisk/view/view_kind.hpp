#pragma once
// ViewKind: the editor view that was open last when the presentation was stored.
#include <array>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::view {

enum class ViewKind { Normal, Outline, SlideSorter, NotesPage, Reading };

}  // namespace model_prisk::view

template <>
struct json::Enum<model_prisk::view::ViewKind> {
  using E = model_prisk::view::ViewKind;
  static constexpr std::string_view name = "ViewKind";
  static constexpr std::array<std::pair<E, std::string_view>, 5> names{{{E::Normal, "normal"},
                                                                        {E::Outline, "outline"},
                                                                        {E::SlideSorter, "slideSorter"},
                                                                        {E::NotesPage, "notesPage"},
                                                                        {E::Reading, "reading"}}};
};
JSON_CODEC(model_prisk::view::ViewKind);
