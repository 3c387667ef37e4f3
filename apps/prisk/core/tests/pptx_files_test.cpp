// Opening and saving PPTX files through the document: reader errors and warnings as the engine
// reports them, saves that install their own date texts and change nothing, and every corpus deck
// surviving open, save and open again.
#include "prisk_core/doc/pptx_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app_host/host.hpp"
#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/write/write_thmx.hpp"
#include "json/codec.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

const std::filesystem::path kCorpus = PRISK_SOURCE_DIR "/../shared/corpus/pptx";

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The deck as a package holding everything but its presentation part.
std::string without_presentation_part(const std::string& bytes) {
  auto package = fmt_ooxml::package::Package::open(bytes);
  EXPECT_TRUE(package);
  const auto main = package->main_document_part();
  EXPECT_TRUE(main);
  auto stripped = fmt_ooxml::package::Package::create();
  for (const auto& [name, part] : package->parts())
    if (name != *main) stripped.insert_part(name, part.content_type, part.data);
  stripped.package_relationships_mut() = *package->package_relationships();
  for (const auto& [source, rels] : package->part_relationships())
    if (source != *main) stripped.set_relationships(source, rels);
  auto written = stripped.write();
  EXPECT_TRUE(written);
  return written ? *written : std::string{};
}

TEST(PptxFiles, UnreadablePackagesAreInvalidFiles) {
  struct Case {
    std::string what;
    std::string bytes;
    std::string message_start;
  };
  const std::vector<Case> cases{
      {"no presentation part", without_presentation_part(file_bytes(kCorpus / "minimal.pptx")),
       "cannot read .pptx: missing part: "},
      {"not a package", "plain text", "cannot read .pptx: "},
      // A theme file holds a design to import, not slides to open.
      {"a theme file", *fmt_pptx::write::write_thmx(Presentation::create()),
       "cannot read .pptx: invalid presentation: this is a theme file: it holds a design and no slides; apply it to "
       "a presentation with Design > Browse for Themes"},
  };
  for (const auto& c : cases) {
    auto opened = prisk_core::doc::open_pptx_coded(c.bytes, "broken.pptx");
    ASSERT_FALSE(opened) << c.what;
    EXPECT_TRUE(std::holds_alternative<PriskError::InvalidFile>(opened.error().kind)) << c.what;
    EXPECT_TRUE(opened.error().message().starts_with(c.message_start)) << c.what << ": " << opened.error().message();
  }
}

// A slide holding one text box whose single run is a date field of the given format.
Presentation with_date_field(std::uint8_t format) {
  Presentation p = with_slides(1);
  Shape box = rectangle(p.next_id++, 0, 0, 3000000, 500000);
  model_prisk::text::TextBody body;
  body.paragraphs.push_back({{}, {{{}, "stored", model_prisk::text::DateTimeField{format}, std::nullopt}}});
  std::get<model_prisk::shape::AutoShape>(box.kind).text = std::move(body);
  p.slides[0].shapes.push_back(std::move(box));
  return p;
}

std::string date_field_text(const Presentation& p) {
  const auto& box = p.slides.at(0).shapes.back();
  return std::get<model_prisk::shape::AutoShape>(box.kind).text->paragraphs.at(0).runs.at(0).text;
}

TEST(PptxFiles, EachSaveWritesItsOwnDateTextsAndChangesNothing) {
  auto first = prisk_core::doc::open_pptx_coded(*prisk_core::doc::save_pptx_dated(document_of(with_date_field(3)), {}),
                                                "dated.pptx");
  ASSERT_TRUE(first);
  using Host = app_common::host::Host<PriskDocument>;
  Host host(std::move(first->document), 10);
  ASSERT_TRUE(host.apply(command_of(R"({"type":"setShowSettings","settings":{"loop":true}})")));
  const auto presentation = host.document().presentation;
  const auto context = host.document().read_context;
  ASSERT_TRUE(context && context->theme_part);
  const auto revision = host.revision();

  for (const std::string text : {"19 December 2026", "20/12/2026"}) {
    auto bytes = prisk_core::doc::save_pptx_dated(host.document(), {{3, text}, {1, "other format"}});
    ASSERT_TRUE(bytes) << bytes.error().message();
    auto reopened = prisk_core::doc::open_pptx_coded(*bytes, "");
    ASSERT_TRUE(reopened) << reopened.error().message();
    EXPECT_EQ(date_field_text(reopened->document.presentation), text);
    EXPECT_EQ(reopened->document.name, std::optional<std::string>(""));
    EXPECT_EQ(host.document().read_context, context);
    EXPECT_EQ(host.document().presentation, presentation);
    EXPECT_EQ(host.revision(), revision);
    EXPECT_EQ(host.undo_depth(), 1u);
    EXPECT_TRUE(host.dirty());
  }
}

// The committed warning lines of the reader's corpus test: deck name, then its lines indented.
std::map<std::string, std::vector<std::string>> corpus_warning_lines() {
  std::ifstream in(PRISK_SOURCE_DIR "/components/fmt-pptx/tests/fixtures/pptx_corpus_warnings.txt");
  std::map<std::string, std::vector<std::string>> lines;
  std::string line, deck;
  while (std::getline(in, line)) {
    if (line.starts_with("  ")) lines[deck].push_back(line.substr(2));
    else deck = line, lines[deck];
  }
  return lines;
}

TEST(PptxFiles, EveryCorpusDeckOpensSavesAndOpensEqual) {
  ASSERT_TRUE(std::filesystem::is_directory(kCorpus));
  const auto expected_lines = corpus_warning_lines();
  ASSERT_FALSE(expected_lines.empty());
  std::vector<std::filesystem::path> decks;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus))
    if (entry.path().extension() == ".pptx") decks.push_back(entry.path());
  std::ranges::sort(decks);
  ASSERT_FALSE(decks.empty());
  for (const auto& deck : decks) {
    const auto name = deck.filename().string();
    auto first = prisk_core::doc::open_pptx_coded(file_bytes(deck), name);
    ASSERT_TRUE(first) << name << ": " << first.error().message();
    EXPECT_EQ(first->document.name, std::optional<std::string>(name));
    EXPECT_TRUE(first->document.read_context);
    std::vector<std::string> lines;
    for (const auto& warning : first->warnings) lines.push_back(warning.line());
    const auto expected = expected_lines.find(name);
    EXPECT_EQ(lines, expected == expected_lines.end() ? std::vector<std::string>{} : expected->second) << name;

    auto bytes = prisk_core::doc::save_pptx_dated(first->document, {{0, "19/12/2026"}});
    ASSERT_TRUE(bytes) << name << ": " << bytes.error().message();
    auto second = prisk_core::doc::open_pptx_coded(*bytes, name);
    ASSERT_TRUE(second) << name << ": " << second.error().message();
    const auto& again = second->document.presentation;
    EXPECT_TRUE(again == first->document.presentation) << name << " reads back different:\n"
                                                       << json::to_text(first->document.presentation) << "\n"
                                                       << json::to_text(again);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
