// The window tests need a display (run them through components/webapp/tests/run-with-display).
#include <gtest/gtest.h>
#include <gtk/gtk.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!gtk_init_check(&argc, &argv)) {
    fprintf(stderr, "no display: run under components/webapp/tests/run-with-display\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
