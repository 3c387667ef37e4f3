/*
 * Feeds PROPFIND replies, from fixture files and inline strings, to parse_multistatus, and checks
 * href_to_path and entries_of on values built by hand. The stages are tested apart: the entries
 * test starts from DavResponse objects, so a parser failure does not reach it. The parser leaves
 * dates and ETags as text; turning dates into numbers, decoding hrefs and dropping folder sizes
 * belong to entries_of.
 */
#include "app_storage/webdav/multistatus.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app_storage/webdav/entries.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::webdav;
using app_common::connector::ConnectorEntry;
using app_common::connector::EntryKind;

// Reads in binary mode so that carriage returns in a fixture reach the parser unchanged. A file
// that cannot be opened gives an empty string, which parses as zero responses, so a wrong name
// shows up as a failed comparison and not as an open error. PRISK_FIXTURES has to be a string
// literal, as it is joined to the next one at compile time.
std::string fixture(std::string_view name) {
  std::ifstream in(std::string(PRISK_FIXTURES "/multistatus/") + std::string(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives a response with just its href, the other fields at their defaults. An expected value made
// this way states that the parser found no properties.
DavResponse response(std::string href) {
  DavResponse r;
  r.href = std::move(href);
  return r;
}

TEST(ParseMultistatus, FixturesGiveTheirResponses) {
  DavResponse plan = response("/dav/Docs/plan.pptx");
  plan.size = 1234;
  plan.last_modified = "Sun, 06 Nov 1994 08:49:37 GMT";
  plan.etag = "\"4d2-5e1\"";
  DavResponse sub = response("/dav/Docs/Sub/");
  sub.collection = true;
  // The parser keeps a collection's size as sent; entries_of is the step that drops it.
  sub.size = 4096;
  sub.display_name = "Sub";
  DavResponse refs = response("/dav/R&D/Q1 2024.pptx");
  refs.etag = "\"abc\"";
  refs.display_name = "abc<d><e>'";
  // The older HTTP date form passes through as text too. EntriesOf below shows that it later gives
  // no modification time.
  refs.last_modified = "Sunday, 06-Nov-94 08:49:37 GMT";
  struct Case {
    std::string_view file;
    std::vector<DavResponse> responses;
  } cases[] = {
      // The 404 group's empty size is ignored; a group without a status counts as successful.
      {"two_groups.xml", {plan, sub}},
      // Properties outside a propstat are not taken; no href, or no end tag, drops a response.
      {"href_without_propstat.xml", {response("/dav/Docs/locked.pptx")}},
      {"character_references.xml", {refs}},
  };
  for (const auto& c : cases) {
    const auto r = parse_multistatus(fixture(c.file));
    // Stops the test here on failure, because the next line dereferences the result.
    ASSERT_TRUE(r) << c.file << ": " << r.error().message;
    EXPECT_EQ(*r, c.responses) << c.file;
  }
}

TEST(ParseMultistatus, SmallRepliesInline) {
  DavResponse lines = response("/dav/a");
  // CR LF and a lone CR each become one line feed, as XML prescribes: "x\r\ny\rz" turns into
  // "x\ny\nz".
  lines.display_name = "x\ny\nz";
  DavResponse first_kept = response("/dav/b");
  // The second group offers the ETag "2" as well, but "1" came first. Its size 2 and its
  // collection flag fill fields still unset, so they are taken.
  first_kept.etag = "\"1\"";
  first_kept.collection = true;
  first_kept.size = 2;
  struct Case {
    std::string_view text;
    std::vector<DavResponse> responses;
  } cases[] = {
      {"<response><href>/dav/a</href><propstat><prop><displayname>x\r\ny\rz</displayname></prop></propstat>"
       "</response>",
       {lines}},
      // Values of an earlier successful group stay; collection adds up.
      {"<response><href>/dav/b</href><propstat><prop><getetag>\"1\"</getetag></prop></propstat>"
       "<propstat><prop><getetag>\"2\"</getetag><getcontentlength>2</getcontentlength><resourcetype><collection/>"
       "</resourcetype></prop><status>HTTP/1.1 200</status></propstat></response>",
       {first_kept}},
      // A one-word status fails the group; "collection" counts only inside "resourcetype".
      {"<response><href>/dav/c</href><propstat><prop><getetag>\"3\"</getetag></prop><status>200</status>"
       "</propstat><propstat><prop><collection/></prop></propstat></response>",
       {response("/dav/c")}},
      {"<x:multistatus xmlns:x='urn:other'><x:response><x:href>/dav/d</x:href></x:response></x:multistatus>",
       {response("/dav/d")}},
      {"", {}},
      {"<multistatus/>", {}},
  };
  for (const auto& c : cases) {
    const auto r = parse_multistatus(c.text);
    ASSERT_TRUE(r) << c.text << ": " << r.error().message;
    EXPECT_EQ(*r, c.responses) << c.text;
  }
}

TEST(ParseMultistatus, MalformedXmlIsAnInvalidReply) {
  // The inline texts are an end tag that nothing opened and a reference that lacks its semicolon.
  for (const std::string& text : {fixture("malformed.xml"), std::string("</response>"), std::string("<a>&bad</a>")}) {
    const auto r = parse_multistatus(text);
    ASSERT_FALSE(r) << text;
    EXPECT_EQ(r.error().kind, app_common::connector::ConnectorErrorKind::Invalid);
    // The fault lies in the body, so the error carries no HTTP status.
    EXPECT_FALSE(r.error().status);
    EXPECT_TRUE(r.error().message.starts_with("bad PROPFIND reply: ")) << r.error().message;
    // Some detail must follow the prefix, but its wording is left open.
    EXPECT_GT(r.error().message.size(), std::string_view("bad PROPFIND reply: ").size());
  }
}

TEST(HrefToPath, MapsHrefsBelowThePrefix) {
  // Both sides are compared decoded, so "%20" and a plain space match either way round, and a
  // trailing slash on the prefix does not count. The prefix must end where a segment ends:
  // "/dav/Doc" is no prefix of "/dav/Documents/x". Hrefs holding "..", an encoded backslash or an
  // encoded NUL give no path.
  struct Case {
    std::string_view href, prefix;
    std::optional<std::string> path;
  } cases[] = {
      {"https://h/dav/Docs/", "/dav/Docs", "/"},
      {"https://h:8443/dav/Docs/a", "/dav/Docs", "/a"},
      {"/dav/My%20Files/a.pptx", "/dav/My%20Files", "/a.pptx"},
      {"/dav/My Files/a.pptx", "/dav/My%20Files", "/a.pptx"},
      {"/dav/My%20Files/a.pptx", "/dav/My Files/", "/a.pptx"},
      {"/dav/Docs", "/dav/Docs", "/"},
      {"/x/y%2Bz", "", "/x/y+z"},
      {"/dav/Documents/x", "/dav/Doc", std::nullopt},
      {"/other/x", "/dav", std::nullopt},
      {"/dav/a/../b", "/dav", std::nullopt},
      {"/dav/a%5Cb", "/dav", std::nullopt},
      {"/dav/a%00b", "/dav", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(href_to_path(c.href, c.prefix), c.path) << c.href << " in " << c.prefix;
}

TEST(EntriesOf, TurnsResponsesIntoEntries) {
  DavResponse root = response("/dav/Docs/");
  root.collection = true;
  root.display_name = "Documents";
  DavResponse folder = response("/dav/Docs/Sub/");
  folder.collection = true;
  folder.size = 4096;
  folder.etag = "\"f\"";
  DavResponse file = response("/dav/Docs/a%20b.pptx");
  file.size = 10;
  file.last_modified = "Sun, 06 Nov 1994 08:49:37 GMT";
  file.etag = "W/\"e\"";
  DavResponse old_date = response("/dav/Docs/old.pptx");
  old_date.last_modified = "Sunday, 06-Nov-94 08:49:37 GMT";
  // "/elsewhere/x" lies outside both prefixes used below and gives no entry. The last response
  // names the root again, without slash, collection flag or display name.
  const std::vector<DavResponse> all{root, folder, file, response("/elsewhere/x"), old_date, response("/dav/Docs")};

  // The root has no last path segment to be named after, so its name is the display name, or empty
  // as in root_again.
  const ConnectorEntry root_entry{"Documents", "/", EntryKind::Folder, std::nullopt, std::nullopt, std::nullopt};
  const ConnectorEntry sub_entry{"Sub", "/Sub", EntryKind::Folder, std::nullopt, std::nullopt, "\"f\""};
  // The date becomes milliseconds since 1970: 784111777 seconds times 1000. A weak ETag keeps its
  // W/ mark.
  const ConnectorEntry file_entry{"a b.pptx", "/a b.pptx", EntryKind::File, 10.0, 784111777000.0, "W/\"e\""};
  const ConnectorEntry old_entry{"old.pptx", "/old.pptx", EntryKind::File, std::nullopt, std::nullopt, std::nullopt};
  const ConnectorEntry root_again{"", "/", EntryKind::File, std::nullopt, std::nullopt, std::nullopt};
  // With nullopt as the listed folder nothing is left out, so both root responses appear.
  EXPECT_EQ(entries_of(all, "/dav/Docs", std::nullopt),
            (std::vector<ConnectorEntry>{root_entry, sub_entry, file_entry, old_entry, root_again}));
  // A listing leaves out the listed folder, with or without its trailing slash.
  EXPECT_EQ(entries_of(all, "/dav/Docs", "/"), (std::vector<ConnectorEntry>{sub_entry, file_entry, old_entry}));
  // A shorter prefix moves the same responses one level down: "/dav/Docs/Sub/" is now "/Docs/Sub",
  // and the folder to leave out is "/Docs".
  EXPECT_EQ(
      entries_of(all, "/dav", "/Docs"),
      (std::vector<ConnectorEntry>{{"Sub", "/Docs/Sub", EntryKind::Folder, std::nullopt, std::nullopt, "\"f\""},
                                   {"a b.pptx", "/Docs/a b.pptx", EntryKind::File, 10.0, 784111777000.0, "W/\"e\""},
                                   {"old.pptx", "/Docs/old.pptx", EntryKind::File, {}, {}, {}}}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
