#pragma once
// A real pointer (and keyboard) for window tests: moves, clicks and keys through the X server's test extension, so that
// GTK sees the same events as from a mouse (drags included). X11 and its test extension are loaded
// at run time; their headers stay out.
#include <optional>
#include <string>
#include <utility>

typedef struct _WebKitWebView WebKitWebView;

namespace gui_test {

// The root position of a point of the page, from a script's answer "[x,y]" in the page's window
// coordinates; nothing for any other answer.
std::optional<std::pair<int, int>> root_point(WebKitWebView* view, const std::string& answer);

class Pointer {
 public:
  // Nothing when the display is not X11 or the test extension cannot be loaded.
  static std::optional<Pointer> open(std::string& why);

  void move(int x, int y);          // root coordinates
  void press(unsigned button = 1);  // the first button, unless another is named (3: the right one)
  void release(unsigned button = 1);
  // Presses at `from`, moves to `to` in steps while the main loop runs, then releases.
  void drag(int from_x, int from_y, int to_x, int to_y);
  // The same drag on a page, each step once the page has had its pointer event (or 5 s have
  // passed): on a busy machine the X server's events can reach the page long after they were sent.
  // Not for native drag and drop, during which the page has no pointer events.
  void drag_on(WebKitWebView* page, int from_x, int from_y, int to_x, int to_y);
  // Types a key with Control held ("q" for Ctrl+Q), to whichever window has the keyboard.
  void control_key(const char* key);
  // Types a key with Shift held ("Tab" for Shift+Tab).
  void shift_key(const char* key);
  // Types one key by its X key name ("a", "Escape", "Return").
  void key(const char* name);

 private:
  Pointer() = default;
  void* display_ = nullptr;
  int (*motion_)(void*, int, int, int, unsigned long) = nullptr;
  int (*button_)(void*, unsigned, int, unsigned long) = nullptr;
  int (*flush_)(void*) = nullptr;
  int (*key_)(void*, unsigned, int, unsigned long) = nullptr;
  unsigned long (*keysym_)(const char*) = nullptr;
  unsigned char (*keycode_)(void*, unsigned long) = nullptr;
};

}  // namespace gui_test
