#pragma once
// "show_monitors" and "show_swap_displays" over GDK's monitors and the windows' frames. GDK speaks
// logical pixels: positions and sizes are turned into physical ones with each monitor's (or
// window's) scale factor, so that the decisions are made as the window system places windows.
#include <string>

#include "json/value.hpp"
#include "webapp/app.hpp"

namespace app_prisk_lib {

json::Value show_monitors();
// The calling window and its audience window exchange their displays; true when they did.
bool show_swap_displays(webapp::App& app, const std::string& label);

}  // namespace app_prisk_lib
