#pragma once
// The web view reads its tooltip from the element under the pointer, and only when the pointer
// moves: a click that changes what lies under a still pointer (a popup opened over the page, the
// pressed control gave up its tooltip or went away) would leave the old tooltip to come back. A
// moment after each release of a mouse button the view is told again where the pointer rests, so
// that the tooltip follows what is there now.
typedef struct _WebKitWebView WebKitWebView;

namespace webapp {

void replay_pointer_after_release(WebKitWebView* view);

}  // namespace webapp
