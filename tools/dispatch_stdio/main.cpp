// dispatch_stdio: the document engine's request protocol over standard input and output, for the
// web page's tests. Each line read is one request text; each line written is the dispatcher's reply
// to it. The process holds one fresh document window's host for its lifetime, so a test that wants
// a fresh document starts a new process.
#include <cstdio>
#include <iostream>
#include <string>

#include "app_host/host.hpp"
#include "prisk_core/dispatch/dispatch.hpp"
#include "prisk_core/doc/prisk_document.hpp"

int main() {
  std::ios::sync_with_stdio(false);
  prisk_core::dispatch::Host host(prisk_core::doc::PriskDocument::create(), app_common::host::window_history_limit,
                                  app_common::host::window_history_bytes);
  std::string request;
  while (std::getline(std::cin, request)) {
    if (!request.empty() && request.back() == '\r') request.pop_back();
    // Replies are JSON texts, which never hold a raw line feed.
    std::cout << prisk_core::dispatch::dispatch_with(host, request) << '\n' << std::flush;
  }
  return 0;
}
