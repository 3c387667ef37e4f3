#pragma once
// The editor's own page driven on its stage with the real pointer and keyboard: a RealPage whose
// test has the pointer open, and where the canvas places its shapes.
#include <optional>
#include <string>
#include <utility>

#include "pointer.hpp"
#include "real_page.hpp"

namespace gui_test {

class StagePage : public RealPage {
 protected:
  void SetUp() override;

  // The root position of the centre of the first shape on the stage, once the canvas hits it there.
  static std::optional<std::pair<int, int>> first_shape(webapp::Window* w);

  std::optional<Pointer> pointer;
};

}  // namespace gui_test
