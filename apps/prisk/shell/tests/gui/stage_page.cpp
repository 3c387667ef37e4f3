/*
 * Opens the pointer before each test and asks the page's script where a shape lies, as a root
 * position.
 */
#include "stage_page.hpp"

#include "page_driver.hpp"

namespace gui_test {

void StagePage::SetUp() {
  RealPage::SetUp();
  std::string why;
  pointer = Pointer::open(why);
  // A fatal failure here keeps the test body from running, so tests can dereference `pointer`
  // unchecked.
  ASSERT_TRUE(pointer) << why;
}

std::optional<std::pair<int, int>> StagePage::first_shape(webapp::Window* w) {
  // Stage coordinates need the container's offset: left 200, x 100 and width 300 give 200 + 100 +
  // 150 = 450.
  const std::string at =
      run_script(w->view(),
                 "const s = window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]')); const n "
                 "= s?.findOne('.shape'); if (!n) return null;"
                 " const c = s.container().getBoundingClientRect(); const r = n.getClientRect();"
                 " const at = {x: r.x + r.width / 2, y: r.y + r.height / 2};"
                 " const hit = s.getIntersection(at); if (!hit || !n.isAncestorOf(hit)) return null;"
                 " return [Math.round(c.left + at.x), Math.round(c.top + at.y)]");
  return root_point(w->view(), at);
}

}  // namespace gui_test
