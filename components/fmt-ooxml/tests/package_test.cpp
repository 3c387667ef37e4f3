#include "fmt_ooxml/package.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fmt_ooxml/zip_archive.hpp"
#include "xml_testing/xml.hpp"
#include "zip_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::package::Limits;
using fmt_ooxml::package::Package;
using fmt_ooxml::part_name::PartName;
using fmt_ooxml::relationships::Relationships;
using fmt_ooxml::relationships::TargetMode;
using xml_testing::cxml;
using zip_fixture::Entry;

PartName name(std::string_view text) { return *PartName::create(std::string(text)); }

const std::string kTypes = cxml(
    "Types/(Default{Extension=xml,ContentType=application/xml},Default{Extension=rels,ContentType=r},"
    "Override{PartName=/ppt/presentation.xml,ContentType=x/pres})");
const std::string kRels = cxml("Relationships/Relationship{Id=rId1,Type=t,Target=ppt/presentation.xml}");

// The package as lines: each part "name type bytes", then "rels <source>: <ids>" per relationship
// list, the package's as "rels package".
std::string summary(const Package& p) {
  std::string out;
  for (const auto& [n, part] : p.parts()) out += n.text() + " " + part.content_type + " " + part.data + "\n";
  auto ids = [](const Relationships& rels) {
    std::string s;
    for (const auto& r : rels) s += " " + r.id;
    return s;
  };
  if (p.package_relationships()) out += "rels package:" + ids(*p.package_relationships()) + "\n";
  for (const auto& [source, rels] : p.part_relationships()) out += "rels " + source.text() + ":" + ids(rels) + "\n";
  return out;
}

std::string opened(const std::string& bytes, const Limits& limits = {}) {
  auto p = Package::open(bytes, limits);
  return p ? summary(*p) : "error: " + p.error().text();
}

TEST(Package, OpensEntriesIntoPartsAndRelationships) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    std::string_view expected;
  };
  const Case cases[] = {
      {"the four usual entries",
       {{"[Content_Types].xml", kTypes},
        {"_rels/.rels", kRels},
        {"ppt/presentation.xml", "<p/>"},
        {"ppt/_rels/presentation.xml.rels", kRels}},
       "/ppt/presentation.xml x/pres <p/>\nrels package: rId1\nrels /ppt/presentation.xml: rId1\n"},
      {"directories are skipped, a leading slash is one slash",
       {{"ppt/media/", ""}, {"media\\", ""}, {"//ppt/a.xml", "a"}, {"[Content_Types].xml", kTypes}},
       "/ppt/a.xml application/xml a\n"},
      {"relationships of an absent part are kept",
       {{"[Content_Types].xml", kTypes}, {"ppt/slides/_rels/slide9.xml.rels", kRels}},
       "rels /ppt/slides/slide9.xml: rId1\n"},
      {"the last content-types entry counts, ASCII case ignored",
       {{"[Content_Types].xml", kTypes},
        {"[content_types].XML", cxml("Types/Default{Extension=xml,ContentType=x/second}")},
        {"a.xml", "a"}},
       "/a.xml x/second a\n"},
      {"a content-types name below a slash is neither the table nor a part",
       {{"/[Content_Types].xml", "junk"}, {"/[CONTENT_TYPES].xml", "junk"}, {"[Content_Types].xml", kTypes}},
       ""},
      {"a name that is not UTF-8 is read as code page 437",
       {{"caf\x82.xml", "c"}, {"[Content_Types].xml", kTypes}},
       "/caf\xC3\xA9.xml application/xml c\n"},
      {"a flagged UTF-8 name stays",
       {{"\xC3\xA9.xml", "e", 0, 0x800}, {"[Content_Types].xml", kTypes}},
       "/\xC3\xA9.xml application/xml e\n"},
      {"a rels part outside a _rels folder is an ordinary part",
       {{"[Content_Types].xml", kTypes}, {"ppt/_rels/.rels", "x"}},
       "/ppt/_rels/.rels r x\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(opened(zip_fixture::archive(c.entries)), c.expected) << c.what;
}

TEST(Package, OpenFailures) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string_view error;
  };
  const Case cases[] = {
      {"not an archive", "hello", "zip error: Not a zip archive"},
      {"no content types", zip_fixture::archive({{"a.xml", "a"}}), "package has no [Content_Types].xml"},
      {"only a content-types name below a slash", zip_fixture::archive({{"/[Content_Types].xml", kTypes}}),
       "package has no [Content_Types].xml"},
      {"names equal but for case",
       zip_fixture::archive(
           {{"[Content_Types].xml", kTypes}, {"PPT/Slides/Slide1.xml", "a"}, {"ppt/slides/slide1.xml", "b"}}),
       "duplicate part /ppt/slides/slide1.xml"},
      {"a part without a content type", zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"ppt/x.bin", "a"}}),
       "no content type for part /ppt/x.bin"},
      {"an invalid entry name", zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"ppt//a.xml", "a"}}),
       "invalid part name \"/ppt//a.xml\": empty segment"},
      {"faulty relationships",
       zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"_rels/.rels", "<R><Relationship Id=\"1\"/></R>"}}),
       "malformed /_rels/.rels: Relationship without Id/Type/Target"},
      {"faulty content types", zip_fixture::archive({{"[Content_Types].xml", "<Types></T>"}, {"a.xml", "a"}}),
       "xml error in [Content_Types].xml: end tag </T> does not match <Types> at byte 7"},
      {"one raw name twice",
       zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"a.xml", "1"}, {"b.xml", "b"}, {"a.xml", "2"}}),
       "zip error: the central directory names one entry twice"},
      {"an encrypted entry", zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"a.xml", "aaaaaaaaaaaaa", 0, 1}}),
       "zip error: entry a.xml is encrypted: a password would be needed"},
      {"an unsupported method", zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"a.xml", "BZh9", 12}}),
       "zip error: entry a.xml uses compression method 12; only Stored and Deflate are read"},
      {"a CRC that does not match",
       zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"a.xml", "abc", 0, 0, 1234}}),
       "i/o error: cannot read a.xml: CRC error"},
      {"a corrupt Deflate stream",
       zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"a.xml", "\xff\xff\xff\xff", 8, 0, 0, 10}}), ""},
      {"a multi-disk archive", zip_fixture::archive({{"[Content_Types].xml", kTypes}}, 1), ""},
  };
  for (const auto& c : cases) {
    auto p = Package::open(c.bytes);
    ASSERT_FALSE(p) << c.what;
    if (!c.error.empty()) {
      EXPECT_EQ(p.error().text(), c.error) << c.what;
    }
  }
  // Where libzip's own description fills the message, only the kind is fixed.
  auto deflate = Package::open(cases[12].bytes);
  EXPECT_TRUE(std::holds_alternative<fmt_ooxml::error::Error::Io>(deflate.error().kind)) << deflate.error().text();
  auto disks = Package::open(cases[13].bytes);
  EXPECT_TRUE(std::holds_alternative<fmt_ooxml::error::Error::Zip>(disks.error().kind)) << disks.error().text();
}

// Other programs open a file with stray bytes after its end record; what the end record says
// about the directory is still checked.
TEST(Package, StrayBytesAfterTheEndRecordAreIgnored) {
  const std::string archive = zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"ppt/presentation.xml", "<p/>"}});
  const std::string parts = "/ppt/presentation.xml x/pres <p/>\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::string_view expected;
  };
  std::string out_of_range = archive + '\0';
  out_of_range[archive.size() - 3] = '\x7f';  // the directory's offset, past the end of the file
  std::string stray_end = archive + std::string("PK\x05\x06", 4) + std::string(18, '\xff');
  const Case cases[] = {
      {"one zero byte", archive + '\0', parts},
      {"a line of text", archive + "trailer\r\n", parts},
      {"a second end record whose comment runs past the file", stray_end, parts},
      {"a directory out of range", out_of_range, "error: zip error: Zip archive inconsistent"},
  };
  for (const auto& c : cases) EXPECT_EQ(opened(c.bytes), c.expected) << c.what;
  // A package read from such a file writes an archive without the stray bytes.
  auto p = Package::open(archive + '\0');
  ASSERT_TRUE(p);
  auto again = Package::open(*p->write());
  ASSERT_TRUE(again);
  EXPECT_EQ(summary(*again), parts);
}

TEST(Package, RefusesAnArchiveThatInflatesPastALimit) {
  Package p = Package::create();
  p.insert_part(name("/a.bin"), "x/a", std::string(600, 'a'));
  p.insert_part(name("/b.bin"), "x/b", std::string(600, 'b'));
  std::string bytes = *p.write();
  struct Case {
    Limits limits;
    std::string_view error;
  };
  const Case cases[] = {
      {{}, ""},
      {{.max_total_size = 1000}, "zip error: entries inflate past the total limit of 1000 bytes"},
      {{.max_entry_size = 599}, "zip error: entry a.bin inflates past the limit of 599 bytes"},
      {{.max_entries = 2}, "zip error: archive has 3 entries, more than the limit of 2"},
      {{.max_ratio = 10, .ratio_from_size = 500},
       "zip error: entry a.bin inflates more than 10 times its compressed size"},
      {{.max_ratio = 10, .ratio_from_size = 600}, ""},  // the ratio counts only past the size
  };
  for (const auto& c : cases) {
    auto got = Package::open(bytes, c.limits);
    if (c.error.empty()) {
      EXPECT_TRUE(got) << got.error().text();
    } else {
      EXPECT_EQ(got ? "opened" : got.error().text(), c.error);
    }
  }
  // With the default limits a few MiB of one repeated byte is a bomb, whatever its header says.
  Package bomb = Package::create();
  bomb.insert_part(name("/zeros.bin"), "x/z", std::string(5u << 20, '\0'));
  auto refused = Package::open(*bomb.write());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text(), "zip error: entry zeros.bin inflates more than 200 times its compressed size");
  std::string lying =
      zip_fixture::archive({{"[Content_Types].xml", kTypes}, {"a.bin", std::string(2000, 'x'), 0, 0, {}, 10}});
  EXPECT_EQ(opened(lying, {.max_entry_size = 1000}),
            "error: zip error: entry a.bin inflates past the limit of 1000 bytes");
}

// What the entries hold is bounded by kind, absolutely: the XML parts and relationships within one
// budget, pictures, media and other files within a floor plus the file's size. How many times the
// entries inflate against the archive does not count: real decks' XML inflates 10 to 20 times.
TEST(Package, BoundsWhatTheEntriesHoldByKindWhateverTheyInflateTo) {
  std::string paragraphs;
  while (paragraphs.size() < 60000)
    paragraphs += "<a:p><a:pPr lvl=\"1\"/><a:r><a:rPr lang=\"en-US\" dirty=\"0\"/><a:t>Item</a:t></a:r></a:p>";
  Package p = Package::create();
  p.insert_part(name("/ppt/slides/slide1.xml"), "x/slide", "<p:sld>" + paragraphs + "</p:sld>");
  p.set_relationships(name("/ppt/slides/slide1.xml"), {});
  p.insert_part(name("/ppt/media/image1.bmp"), "image/bmp", std::string(20000, 'i'));
  p.insert_part(name("/ppt/media/SOUND.WAV.XML"), "audio/x", std::string(500, 's'));  // XML by its name
  const std::string bytes = *p.write();
  std::uint64_t markup = 0;
  std::uint64_t binary = 0;
  for (const auto& e : *fmt_ooxml::package::read_zip(bytes, {}))
    (e.name.ends_with(".xml") || e.name.ends_with(".XML") || e.name.ends_with(".rels") ? markup : binary) +=
        e.data.size();
  ASSERT_EQ(binary, 20000u);
  ASSERT_GT(markup + binary, 20 * bytes.size()) << "the entries inflate far more than 10 times the archive";
  const std::uint64_t floor = binary - bytes.size();  // the binary budget is the floor plus the file
  struct Case {
    const char* what;
    Limits limits;
    std::string error;
  };
  const Case cases[] = {
      {"the default limits", {}, ""},
      {"the XML within its budget exactly", {.max_markup_size = markup}, ""},
      {"a byte more XML than its budget",
       {.max_markup_size = markup - 1},
       "zip error: the XML parts inflate past the limit of " + std::to_string(markup - 1) + " bytes"},
      {"the picture within the floor plus the file", {.binary_size_floor = floor}, ""},
      {"a byte more than the floor plus the file",
       {.binary_size_floor = floor - 1},
       "zip error: the pictures, media and embedded files inflate past the limit of " + std::to_string(floor - 1) +
           " bytes plus the size of the file"},
      {"the budgets of both kinds at once", {.max_markup_size = markup, .binary_size_floor = floor}, ""},
  };
  for (const auto& c : cases) {
    auto got = Package::open(bytes, c.limits);
    EXPECT_EQ(got ? "" : got.error().text(), c.error) << c.what;
    if (got) EXPECT_EQ(got->part(name("/ppt/slides/slide1.xml"))->data.size(), paragraphs.size() + 15) << c.what;
  }
}

TEST(Package, WritesEntriesInOrderWithFixedMetadata) {
  Package p = Package::create();
  p.insert_part(name("/ppt/presentation.xml"), "x/pres", "<p/>");
  p.insert_part(name("/ppt/media/image1.png"), "image/png", "PNG");
  Relationships rels;
  rels.add_with_mode("t/slide", "slides/slide1.xml", TargetMode::Internal);
  p.set_relationships(name("/ppt/presentation.xml"), rels);
  p.set_relationships(name("/ppt/slides/slide9.xml"), {});
  p.set_relationships(name("/A.xml"), {});
  p.package_relationships_mut();
  auto bytes = p.write();
  ASSERT_TRUE(bytes) << bytes.error().text();
  auto entries = fmt_ooxml::package::read_zip(*bytes, {});
  ASSERT_TRUE(entries);
  std::vector<std::string> names;
  for (const auto& e : *entries) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "ppt/presentation.xml",
                                             "ppt/_rels/presentation.xml.rels", "ppt/media/image1.png",
                                             "_rels/A.xml.rels", "ppt/slides/_rels/slide9.xml.rels"}));
  EXPECT_TRUE(xml_testing::xml_equal(
      entries->at(0).data,
      xml_testing::part("Types{xmlns=http://schemas.openxmlformats.org/package/2006/content-types}/("
                        "Default{Extension=rels,ContentType=application/vnd.openxmlformats-package.relationships+xml},"
                        "Default{Extension=xml,ContentType=application/xml},"
                        "Override{PartName=/ppt/presentation.xml,ContentType=x/pres},"
                        "Override{PartName=/ppt/media/image1.png,ContentType=image/png})")));

  // Every local header: Deflate (the picture Stored), 00:00 on 1980-01-01, no extra field; every
  // central record made on Unix with mode 0100644.
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>((*bytes)[at]) | static_cast<unsigned char>((*bytes)[at + 1])
                                                                                << 8);
  };
  std::size_t locals = 0, centrals = 0;
  for (std::size_t i = 0; i + 46 <= bytes->size(); ++i) {
    if (bytes->compare(i, 4, "PK\x03\x04") == 0) {
      ++locals;
      EXPECT_EQ(u16(i + 8), bytes->compare(i + 30, u16(i + 26), "ppt/media/image1.png") == 0 ? 0u : 8u);
      EXPECT_EQ(u16(i + 10), 0u);
      EXPECT_EQ(u16(i + 12), 0x21u);
      EXPECT_EQ(u16(i + 28), 0u);
    } else if (bytes->compare(i, 4, "PK\x01\x02") == 0) {
      ++centrals;
      EXPECT_EQ(u16(i + 4) >> 8, 3u);
      EXPECT_EQ(u16(i + 30), 0u);
      EXPECT_EQ(u16(i + 38) | u16(i + 40) << 16, 0100644u << 16);
    }
  }
  EXPECT_EQ(locals, names.size());
  EXPECT_EQ(centrals, names.size());

  auto again = Package::open(*bytes);
  ASSERT_TRUE(again) << again.error().text();
  EXPECT_EQ(summary(*again), summary(p));
  EXPECT_EQ(again->write(), bytes);
}

// Pictures, clips and embedded packages are compressed already: they are stored, everything else
// deflated, and each reads back as it was.
TEST(Package, StoresWhatIsCompressedAlready) {
  struct Case {
    std::string_view content_type;
    unsigned method;
  };
  const Case cases[] = {
      {"image/jpeg", 0}, {"IMAGE/PNG", 0},
      {"video/mp4", 0},  {"Video/Unknown", 0},
      {"audio/mpeg", 0}, {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", 0},
      {"image/bmp", 8},  {"image/x-emf", 8},
      {"audio/wav", 8},  {"application/xml", 8},
  };
  const std::string data(3000, 'a');
  for (const auto& c : cases) {
    Package p = Package::create();
    p.insert_part(name("/ppt/media/m.bin"), std::string(c.content_type), data);
    auto bytes = p.write();
    ASSERT_TRUE(bytes) << c.content_type;
    // The local header of the entry: its signature 30 bytes before its name.
    const std::size_t at = bytes->find("ppt/media/m.bin") - 30;
    ASSERT_EQ(bytes->compare(at, 4, "PK\x03\x04"), 0) << c.content_type;
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[at + 8]), c.method) << c.content_type;
    auto again = Package::open(*bytes);
    ASSERT_TRUE(again) << c.content_type;
    EXPECT_EQ(again->part(name("/ppt/media/m.bin"))->data, data) << c.content_type;
    EXPECT_EQ(again->write(), bytes) << c.content_type;
  }
}

// Deflated entries of any size, down to nothing and past every buffer on the way, compressible
// or not, and entries of the same bytes as one before them (small ones share its compressed
// bytes), are written deflated and read back as they were, their CRC checked.
TEST(Package, DeflatedEntriesOfAnySizeReadBack) {
  std::string noise(100000, '\0');
  std::uint32_t x = 12345;
  for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  std::string text;
  while (text.size() < 300000) text += "<a:p><a:r><a:t>Line " + std::to_string(text.size()) + "</a:t></a:r></a:p>";
  const std::vector<std::string> datas = {"",  "x",  std::string(8191, 'y'), text.substr(0, 8193), text, noise,
                                          "x", text, text.substr(0, 8193)};
  std::vector<std::string> names;
  std::vector<fmt_ooxml::package::ZipOut> entries;
  for (std::size_t i = 0; i < datas.size(); ++i) names.push_back("e" + std::to_string(i) + ".xml");
  for (std::size_t i = 0; i < datas.size(); ++i) entries.push_back({names[i], datas[i]});
  auto bytes = fmt_ooxml::package::write_zip(entries);
  ASSERT_TRUE(bytes) << bytes.error().text();
  EXPECT_TRUE(fmt_ooxml::package::zip_holds(*bytes, entries));
  auto read = fmt_ooxml::package::read_zip(*bytes, {});
  ASSERT_TRUE(read) << read.error().text();
  ASSERT_EQ(read->size(), datas.size());
  for (std::size_t i = 0; i < datas.size(); ++i) {
    EXPECT_EQ((*read)[i].data, datas[i]) << names[i];
    const std::size_t at = bytes->find(names[i]) - 30;
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[at + 8]), 8u) << names[i];
  }
  EXPECT_LT(bytes->size(), 2 * text.size() / 4 + noise.size() + 2000);  // the text shrank
  EXPECT_EQ(fmt_ooxml::package::write_zip(entries), bytes);
}

TEST(Package, AnEmptyPackageIsOneEntryWithTheTwoDefaults) {
  auto bytes = Package::create().write();
  ASSERT_TRUE(bytes);
  auto entries = fmt_ooxml::package::read_zip(*bytes, {});
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ(entries->at(0).name, "[Content_Types].xml");
  EXPECT_EQ(entries->at(0).data, fmt_ooxml::content_types::ContentTypes::regenerate({}, {}).to_xml());
}

TEST(Package, RefusesToWriteTwoEntriesOfOneName) {
  struct Case {
    const char* part;
    const char* rels_of;  // a part whose relationships are set, or null
    std::string_view error;
  };
  const Case cases[] = {
      {"/[content_types].xml", nullptr, "duplicate part /[content_types].xml"},
      {"/ppt/_rels/a.xml.rels", "/ppt/a.xml", "duplicate part /ppt/_rels/a.xml.rels"},
      {"/_rels/.rels", "", "duplicate part /_rels/.rels"},
  };
  for (const auto& c : cases) {
    Package p = Package::create();
    p.insert_part(name(c.part), "x/y", "x");
    if (c.rels_of && *c.rels_of) p.set_relationships(name(c.rels_of), {});
    if (c.rels_of && !*c.rels_of) p.package_relationships_mut();
    auto bytes = p.write();
    EXPECT_EQ(bytes ? "written" : bytes.error().text(), c.error) << c.part;
  }
}

TEST(Package, InsertPartReplacesInPlaceKeepingTheSpelling) {
  Package p = Package::create();
  EXPECT_EQ(p.insert_part(name("/ppt/x.xml"), "x/1", "one"), std::nullopt);
  p.insert_part(name("/ppt/y.xml"), "y/1", "y");
  auto old = p.insert_part(name("/PPT/X.xml"), std::string("x/2"), "two");
  ASSERT_TRUE(old);
  EXPECT_EQ(*old, (fmt_ooxml::package::Part{"x/1", "one"}));
  EXPECT_EQ(summary(p), "/ppt/x.xml x/2 two\n/ppt/y.xml y/1 y\n");
  EXPECT_EQ(p.content_type_of(name("/Ppt/X.XML")), "x/2");
  EXPECT_EQ(p.part(name("/ppt/z.xml")), nullptr);
  EXPECT_EQ(p.content_type_of(name("/ppt/z.xml")), std::nullopt);
}

TEST(Package, FindsTheMainPart) {
  constexpr std::string_view office = fmt_ooxml::package::kOfficeDocumentType;
  constexpr std::string_view strict = fmt_ooxml::package::kStrictOfficeDocumentType;
  struct Rel {
    std::string_view type;
    std::string_view target;
    TargetMode mode = TargetMode::Internal;
  };
  struct Case {
    std::vector<Rel> rels;
    std::optional<std::string_view> main;
  };
  const Case cases[] = {
      {{{"t/other", "x.xml"}, {office, "ppt/presentation.xml"}, {office, "second.xml"}}, "/ppt/presentation.xml"},
      {{{strict, "/strict.xml"}, {office, "./ppt/p.xml"}}, "/ppt/p.xml"},
      {{{office, "ext.xml", TargetMode::External}, {strict, "strict.xml"}}, "/strict.xml"},
      {{{office, "ppt/presentation.xml", TargetMode::External}}, std::nullopt},
      {{{office, "../x.xml"}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& c : cases) {
    Package p = Package::create();
    for (const Rel& r : c.rels)
      p.package_relationships_mut().add_with_mode(std::string(r.type), std::string(r.target), r.mode);
    auto main = p.main_document_part();
    EXPECT_EQ(main ? std::optional<std::string_view>(main->text()) : std::nullopt, c.main);
  }
  EXPECT_EQ(Package::create().main_document_part(), std::nullopt);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
