#pragma once
// Which addresses belong to the application and which go to the desktop. Pure rules, kept apart
// from the web view so that they are tested without a display.
#include <string_view>

namespace webapp {

// True when `uri` is on the app's own origin: exactly `scheme://host`, compared ASCII
// case-insensitively, with no user part and no port, followed by the end, "/", "?" or "#".
bool is_app_origin(std::string_view uri, std::string_view scheme, std::string_view host);

// The document an inline frame makes of its own "srcdoc" markup: it loads nothing from anywhere and
// takes the origin of the page that holds the frame.
bool is_inline_frame_document(std::string_view uri);

// http, https and mailto addresses: those a click hands to the desktop's URL handler.
bool is_external_link(std::string_view uri);

// A window label: one or more ASCII letters, digits, "-", "/", ":" and "_".
bool is_valid_label(std::string_view label);

}  // namespace webapp
