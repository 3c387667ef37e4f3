#pragma once
// The WebDAV fixture of dav_testing/dav_server.hpp for GoogleTest programs: the server starts when a
// test first asks for it and stops when the test program ends; its folder goes with it.
#include <gtest/gtest.h>

#include <string>

#include "dav_testing/dav_server.hpp"

namespace dav_testing {

// Starts the server on first use and stops it when the test program ends.
class DavEnvironment : public testing::Environment {
 public:
  static DavServer* server() {
    if (!instance().started_) {
      instance().started_ = true;
      instance().ok_ = instance().server_.start();
    }
    return instance().ok_ ? &instance().server_ : nullptr;
  }
  static const std::string& failure() { return instance().server_.failure; }
  void TearDown() override {
    if (started_) server_.stop();
  }

 private:
  static DavEnvironment& instance() {
    static DavEnvironment* env = static_cast<DavEnvironment*>(testing::AddGlobalTestEnvironment(new DavEnvironment));
    return *env;
  }
  DavServer server_;
  bool started_ = false;
  bool ok_ = false;
};

}  // namespace dav_testing
