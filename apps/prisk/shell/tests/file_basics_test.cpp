// The records and errors of the shell's file commands: their JSON forms, reading a file whole, and
// what a file dialog's answer becomes.
#include <gtest/gtest.h>

#include <fstream>

#include "json_testing/read_paths.hpp"
#include "prisk_shell/dialog_text.hpp"
#include "prisk_shell/menu_texts.hpp"
#include "prisk_shell/opened_file.hpp"

namespace app_prisk_lib {
namespace {
namespace PRISK_UNIQUE_ID {

// Each case goes through read_dialog_arg and is checked either for its value or for the exact
// error text, so a changed wording fails here.
TEST(DialogText, ReadForms) {
  struct Case {
    std::string_view args;
    // Left empty both for "no dialog text given" and in the error cases, where it is not looked
    // at; err decides which check runs.
    std::optional<DialogText> want;
    std::string_view err;  // empty when it reads
  };
  // A missing key and a null both read as no text, while an empty object reads as a DialogText
  // with both members unset. Unknown keys such as "other" are skipped. The array form must have
  // two elements, so one and three both fail.
  const Case cases[] = {
      {"{}", std::nullopt, ""},
      {R"({"dialog": null})", std::nullopt, ""},
      {R"({"dialog": {}})", DialogText{}, ""},
      {R"({"dialog": ["Öffnen", null]})", DialogText{"Öffnen", std::nullopt}, ""},
      {R"({"dialog": {"title": null, "filterName": "Präsentation", "other": 1}})",
       DialogText{std::nullopt, "Präsentation"}, ""},
      {R"({"dialog": {"title": 5}})", std::nullopt,
       "invalid args `dialog` for command `open_file_dialog`: invalid type: integer `5`, expected a string"},
      {R"({"dialog": {"title": "a", "title": "b"}})", std::nullopt,
       "invalid args `dialog` for command `open_file_dialog`: duplicate field `title`"},
      {R"({"dialog": ["only the title"]})", std::nullopt,
       "invalid args `dialog` for command `open_file_dialog`: invalid length 1, expected struct DialogText with 2 "
       "elements"},
      {R"({"dialog": ["a", "b", "c"]})", std::nullopt,
       "invalid args `dialog` for command `open_file_dialog`: invalid length 3, expected struct DialogText with 2 "
       "elements"},
      {R"({"dialog": "Open"})", std::nullopt,
       "invalid args `dialog` for command `open_file_dialog`: invalid type: string \"Open\", expected struct "
       "DialogText"},
  };
  for (const Case& c : cases) {
    // The parse result is dereferenced unchecked, so a case's args must be well-formed JSON. The
    // repeated `title` has to survive the parse, because it is this reader that reports it.
    auto read = read_dialog_arg(*json::parse(c.args, 128), "dialog", "open_file_dialog");
    if (c.err.empty()) {
      // This tests whether the read succeeded, not whether a text was given: a null dialog passes
      // here and then compares equal to the empty want.
      ASSERT_TRUE(read) << c.args << ": " << read.error();
      EXPECT_EQ(*read, c.want) << c.args;
    } else {
      ASSERT_FALSE(read) << c.args;
      EXPECT_EQ(read.error(), c.err);
    }
  }
  EXPECT_EQ(DialogText{}.filter_or_default(), "PowerPoint presentation");
  EXPECT_EQ((DialogText{std::nullopt, "Folien"}).filter_or_default(), "Folien");
}

TEST(MenuTexts, MissingKeysTakeTheirDefaults) {
  auto only_quit = json_testing::read_both<MenuTexts>(R"({"quit": "Beenden", "unknown": true})");
  ASSERT_TRUE(only_quit);
  // Starting from a default MenuTexts and changing only quit lets one comparison cover the
  // defaults of the other texts too.
  MenuTexts want;
  want.quit = "Beenden";
  EXPECT_EQ(*only_quit, want);
  EXPECT_EQ(only_quit->about, "About {app}");
  EXPECT_EQ(only_quit->bring_all_to_front, "Bring All to Front");

  // An array fills the texts by position, so their order is part of the format. Unlike DialogText,
  // a short array is accepted: two elements set about and services, and hide keeps its default.
  auto array = json_testing::read_both<MenuTexts>(R"(["Über {app}", "Dienste"])");
  ASSERT_TRUE(array);
  EXPECT_EQ(array->about, "Über {app}");
  EXPECT_EQ(array->services, "Dienste");
  EXPECT_EQ(array->hide, "Hide {app}");

  // Joins 23 texts, one over the limit, with a comma before each but the first: "x","x" and so on,
  // inside brackets.
  const std::string too_long = "[" + [] {
    std::string s;
    for (int i = 0; i < 23; ++i) s += (i ? ",\"x\"" : "\"x\"");
    return s;
  }() + "]";
  struct Bad {
    std::string text, err;
  };
  // These errors carry no "invalid args" prefix, since the text is read directly and not as a
  // command's argument.
  const Bad bad[] = {
      {R"({"quit": 1})", "invalid type: integer `1`, expected a string"},
      {R"({"quit": "a", "quit": "b"})", "duplicate field `quit`"},
      {"7", "invalid type: integer `7`, expected struct MenuTexts"},
  };
  // More than 22 texts (as the page's arguments arrive: held content).
  EXPECT_FALSE(json::from_value<MenuTexts>(*json::parse(too_long, 128)));
  for (const Bad& b : bad) {
    auto read = json_testing::read_both<MenuTexts>(b.text);
    ASSERT_FALSE(read) << b.text;
    EXPECT_EQ(read.error().message(), b.err) << b.text;
  }
}

// Gives each test its own folder, made before the test body and removed with its contents
// afterwards.
class TempFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/prisk-shell-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path put(const std::string& name, std::string_view bytes) {
    std::filesystem::path p = dir / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the path is returned. Binary mode keeps them unchanged.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::filesystem::path dir;
};

TEST_F(TempFiles, ReadFileAnswersPathNameAndBase64) {
  // The length is passed because the bytes include a NUL; without it the string would end after
  // the first four.
  const auto deck = put("Talk.pptx", std::string("PK\x03\x04\0\xff", 6));
  auto read = read_file(deck);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->path, deck.string());
  EXPECT_EQ(read->name, "Talk.pptx");
  // 50 4B 03 gives "UEsD" and 04 00 FF gives "BAD/". Six bytes need no padding, and the final
  // slash shows the standard alphabet and not the URL-safe one.
  EXPECT_EQ(read->bytes_base64, "UEsDBAD/");
  EXPECT_EQ(json::to_text(*read), R"({"path":")" + deck.string() + R"(","name":"Talk.pptx","bytesBase64":"UEsDBAD/"})");

  // Bytes that are not UTF-8 in the name; an empty file.
  const auto odd = put(std::string("caf\xe9.pptx"), "");
  // The lone E9 byte is invalid UTF-8. The file is opened by its real name, while the name and
  // path in the answer show U+FFFD (EF BF BD) in its place.
  auto odd_read = read_file(odd);
  ASSERT_TRUE(odd_read);
  EXPECT_EQ(odd_read->name, "caf\xEF\xBF\xBD.pptx");
  EXPECT_EQ(odd_read->path, dir.string() + "/caf\xEF\xBF\xBD.pptx");
  EXPECT_EQ(odd_read->bytes_base64, "");

  // A path without a last component is read (and fails: a folder), a missing file fails.
  auto folder = read_file(dir / "");
  // Appending an empty component only adds a trailing separator, so this path has no file name to
  // report.
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().message(), "i/o error: Is a directory");
  auto missing = read_file(dir / "gone.pptx");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), "i/o error: No such file or directory");
  // An error's JSON is the bare message string, not an object.
  EXPECT_EQ(json::to_text(missing.error().to_json()), R"("i/o error: No such file or directory")");
}

TEST(FileBasics, DialogAnswersBecomePaths) {
  struct Case {
    DialogAnswer answer;
    std::optional<std::filesystem::path> want;  // none: the non-file error
  };
  // Percent escapes are decoded (%20 becomes a space) and the host localhost is dropped. Another
  // host or another scheme names no local file, so it gives the error.
  const Case cases[] = {
      {std::filesystem::path("/home/a/Talk.pptx"), "/home/a/Talk.pptx"},
      {DialogUrl{"file:///home/a/My%20Talk.pptx"}, "/home/a/My Talk.pptx"},
      {DialogUrl{"file://localhost/srv/x.pptx"}, "/srv/x.pptx"},
      {DialogUrl{"https://example.org/x.pptx"}, std::nullopt},
      {DialogUrl{"file://otherhost/x.pptx"}, std::nullopt},
  };
  for (const Case& c : cases) {
    auto got = into_path(c.answer);
    if (c.want) {
      ASSERT_TRUE(got);
      EXPECT_EQ(*got, *c.want);
    } else {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().message(), "the dialog returned a non-file path");
    }
  }
}

TEST(FileBasics, FileErrorMessages) {
  using base::Base64Error;
  struct Case {
    FileError error;
    std::string_view text;
  };
  // Most kinds put a prefix before their detail, but the mobile_bridge text passes through
  // unchanged and non_file_path has a fixed text.
  const Case cases[] = {
      {FileError::io(std::make_error_code(std::errc::permission_denied)), "i/o error: Permission denied"},
      {FileError::invalid_base64(Base64Error::bad_length(13)),
       "invalid base64: base64 length 13 is not a multiple of 4"},
      {FileError::non_file_path(), "the dialog returned a non-file path"},
      {FileError::dialog_failed("task cancelled"), "file dialog failed: task cancelled"},
      {FileError::not_recent("/a/b.pptx"), "not a recent file: /a/b.pptx"},
      {FileError::mobile_bridge("not supported on this platform"), "not supported on this platform"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error.message(), c.text);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib
