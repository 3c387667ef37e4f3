#include "webapp/url_rules.hpp"

#include <gtest/gtest.h>

namespace webapp {
namespace {

TEST(UrlRules, OnlyTheAppsOwnOriginIsTheApp) {
  struct Case {
    std::string_view uri;
    bool app;
  };
  const Case cases[] = {
      {"velkora://app/index.html", true},
      {"velkora://app", true},
      {"velkora://app?audience=1", true},
      {"velkora://app#x", true},
      {"VELKORA://APP/index.html", true},
      {"velkora://app.evil/index.html", false},
      {"velkora://app:80/index.html", false},
      {"velkora://evil@app/", false},
      {"velkora://app@evil/", false},
      {"velkora://lib/x.js", false},
      {"velkora:app/index.html", false},
      {"velkoraa://app/", false},
      {"https://app/index.html", false},
      {"file:///index.html", false},
      {"about:blank", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_app_origin(c.uri, "velkora", "app"), c.app) << c.uri;
}

TEST(UrlRules, OnlyAFramesOwnMarkupIsAnInlineFrameDocument) {
  EXPECT_TRUE(is_inline_frame_document("about:srcdoc"));
  for (std::string_view uri :
       {"about:blank", "about:srcdoc/x", "about:srcdocx", "data:text/html,x", "https://x.org/", ""})
    EXPECT_FALSE(is_inline_frame_document(uri)) << uri;
}

TEST(UrlRules, ExternalLinksAndLabels) {
  for (std::string_view uri : {"http://x.org/", "https://x.org/a?b", "HTTPS://X.ORG", "mailto:a@b.c"})
    EXPECT_TRUE(is_external_link(uri)) << uri;
  for (std::string_view uri : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "velkora://app/", "httpx://a"})
    EXPECT_FALSE(is_external_link(uri)) << uri;
  for (std::string_view label : {"main", "doc-7", "audience-doc-2", "a/b:c_d"})
    EXPECT_TRUE(is_valid_label(label)) << label;
  for (std::string_view label : {"", "a b", "doc\"7", "é", "a.b"}) EXPECT_FALSE(is_valid_label(label)) << label;
}

}  // namespace
}  // namespace webapp
