#pragma once
// The page bridge: the script that every window's top frame runs at document start. It defines the
// one frozen global `__velkora` {label, invoke, listen, emit, emitTo} and a non-writable delivery
// function through which the shell hands events to the page's listeners. Its calls go through the
// channel script, which runs in the shell's own script world: only that world can post to the
// shell, and it tells the shell which origin each call comes from.
#include <optional>
#include <string>
#include <string_view>

namespace webapp {

// The script for the window labelled `label`.
std::string bridge_script(std::string_view label);

// The script world of the channel, where alone the shell's message handler "ipc" exists.
inline constexpr const char* kChannelWorld = "velkora-shell";

// The channel's script, for the top frame in the world `kChannelWorld`.
std::string channel_script();

// A script that hands `payload_json` to the page's listeners of `event` (no-op before the bridge
// exists); each listener gets the label of the sending window as its second argument, or
// undefined for an event of the shell itself.
std::string delivery_script(std::string_view event, std::string_view payload_json,
                            std::optional<std::string_view> sender = {});

}  // namespace webapp
