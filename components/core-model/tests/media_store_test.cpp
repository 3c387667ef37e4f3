/*
 * Exercises a store that keeps media items under numeric ids and finds equal content again through
 * a hash index. Inserting content already held returns the id it has; new content takes the next
 * id, normally one above the largest ever stored. Ids can also be set by the caller, through
 * `insert_with_id`, `from_entries` or JSON, and these move the next id as well. After changes to a
 * store, `expect_index_consistent` compares the index with the stored items.
 */
#include "core_model/media_store.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "read_both.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::media;

constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();

// Each call fills a new vector, so items that compare equal in these tests do so by their bytes
// and not by a shared buffer.
SharedBytes bytes(std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }
Media item(std::string_view type, std::string_view data) { return Media{std::string(type), bytes(data)}; }

// Keeps the order of `iter()`, so comparing with an ascending list also checks that items come in
// id order.
std::vector<std::uint32_t> ids_of(const MediaStore& store) {
  std::vector<std::uint32_t> out;
  for (const auto& [id, media] : store.iter()) out.push_back(id.value);
  return out;
}

// Each stored id is listed exactly once, under the hash of what it holds; nothing else is listed.
void expect_index_consistent(const MediaStore& store) {
  // An id left behind after a removal fails the lookup below, and one missing from the index makes
  // the total fall short. A fatal assertion leaves only this helper; the calling test goes on.
  std::size_t listed = 0;
  for (const auto& [h, list] : store.by_hash()) {
    // When the last id under a hash goes, its list must go too.
    EXPECT_FALSE(list.empty());
    for (MediaId id : list) {
      const Media* m = store.get(id);
      ASSERT_NE(m, nullptr) << id.value;
      EXPECT_EQ(std::count(list.begin(), list.end(), id), 1);
      ++listed;
    }
  }
  EXPECT_EQ(listed, store.size());
}

// A store holding A, B and C under 1, 2 and 3.
struct MediaStoreTest : ::testing::Test {
  MediaStore store;
  void SetUp() override {
    // The tests build on these ids, for example in expecting 4 for the next new item. A fatal
    // failure here keeps the test body from running.
    ASSERT_EQ(store.insert("image/png", bytes("A")).value, 1u);
    ASSERT_EQ(store.insert("image/png", bytes("B")).value, 2u);
    ASSERT_EQ(store.insert("image/jpeg", bytes("C")).value, 3u);
  }
};

TEST_F(MediaStoreTest, InsertDeduplicatesByTypeAndBytes) {
  EXPECT_EQ(store.insert("image/png", bytes("A")).value, 1u);
  // Finding existing content uses up no id, so the next one is still 4.
  EXPECT_EQ(store.next_id(), 4u);
  EXPECT_EQ(store.insert("IMAGE/PNG", bytes("A")).value, 4u);  // the type is part of the content
  EXPECT_EQ(store.insert("image/png", bytes("AA")).value, 5u);
  // A default `SharedBytes` and an empty vector are the same content, so both calls give 6.
  EXPECT_EQ(store.insert("image/png", SharedBytes()).value, 6u);
  EXPECT_EQ(store.insert("image/png", std::vector<std::uint8_t>{}).value, 6u);
  expect_index_consistent(store);
}

TEST_F(MediaStoreTest, RemovedIdsAreNotReused) {
  auto removed = store.remove(MediaId(2));
  ASSERT_TRUE(removed);
  EXPECT_EQ(*removed, item("image/png", "B"));
  EXPECT_EQ(store.get(MediaId(2)), nullptr);
  EXPECT_EQ(store.insert("image/png", bytes("B")).value, 4u);
  EXPECT_EQ(store.get(MediaId(2)), nullptr);

  // Failed removals, of an id already removed and of one never used, must leave the store equal to
  // this copy.
  const MediaStore before = store;
  EXPECT_FALSE(store.remove(MediaId(2)));
  EXPECT_FALSE(store.remove(MediaId(99)));
  EXPECT_EQ(store, before);
  EXPECT_EQ(store.next_id(), 5u);
  expect_index_consistent(store);
}

TEST_F(MediaStoreTest, InsertWithIdRestoresAndReplaces) {
  store.remove(MediaId(2));
  store.insert_with_id(MediaId(2), item("image/png", "B"));
  EXPECT_EQ(*store.get(MediaId(2)), item("image/png", "B"));
  // Filling the gap at 2 leaves the next id alone, since 2 lies below 4; storing 10 moves it to
  // 11.
  EXPECT_EQ(store.next_id(), 4u);
  store.insert_with_id(MediaId(10), item("audio/wav", "D"));
  EXPECT_EQ(store.next_id(), 11u);

  // Equal content under a second id: both hold it, the older listing answers insert.
  store.insert_with_id(MediaId(7), item("image/png", "A"));
  EXPECT_EQ(*store.get(MediaId(7)), item("image/png", "A"));
  EXPECT_EQ(store.insert("image/png", bytes("A")).value, 1u);

  // Replacing content: the old content is gone from the index, so inserting it gets a new id.
  store.insert_with_id(MediaId(3), item("image/gif", "E"));
  EXPECT_EQ(*store.get(MediaId(3)), item("image/gif", "E"));
  // Ids 7 and 3 were set below the next id, so it is still 11 from storing 10.
  EXPECT_EQ(store.insert("image/jpeg", bytes("C")).value, 11u);
  expect_index_consistent(store);
}

TEST_F(MediaStoreTest, CopiesShareBytesButNotChanges) {
  const MediaStore copy = store;
  EXPECT_EQ(copy.get(MediaId(1))->data.data(), store.get(MediaId(1))->data.data());  // no bytes copied
  // One removal and one replacement in the original; the copy must keep both old items.
  store.remove(MediaId(1));
  store.insert_with_id(MediaId(2), item("image/png", "Z"));
  EXPECT_EQ(*copy.get(MediaId(1)), item("image/png", "A"));
  EXPECT_EQ(*copy.get(MediaId(2)), item("image/png", "B"));
  EXPECT_NE(copy, store);

  // Separate buffers with equal bytes are equal content.
  MediaStore again;
  again.insert("image/png", bytes("A"));
  again.insert("image/png", bytes("B"));
  again.insert("image/jpeg", bytes("C"));
  EXPECT_EQ(again, copy);
}

TEST(MediaStoreIds, FromEntries) {
  auto entry = [](std::uint32_t id, std::string_view data) {
    return MediaEntry{MediaId(id), "image/png", std::vector<std::uint8_t>(data.begin(), data.end())};
  };
  MediaStore empty = MediaStore::from_entries({});
  // The next id reads 0 for an empty list, yet the first insert gives 1. Id 0 is held only when an
  // entry brings it, as in `zero` below.
  EXPECT_EQ(empty.next_id(), 0u);
  EXPECT_EQ(empty.insert("image/png", bytes("A")).value, 1u);

  // The next id follows the largest id, 7, and not the last entry, 3.
  MediaStore gaps = MediaStore::from_entries({entry(7, "A"), entry(3, "B")});
  EXPECT_EQ(gaps.next_id(), 8u);
  EXPECT_EQ(ids_of(gaps), (std::vector<std::uint32_t>{3, 7}));

  MediaStore zero = MediaStore::from_entries({entry(0, "A")});
  EXPECT_EQ(zero.next_id(), 1u);
  EXPECT_EQ(zero.insert("image/png", bytes("B")).value, 1u);

  // With a repeated id the later entry wins, and the content it displaced must leave the index:
  // inserting "first" again gets the new id 6 instead of finding 5.
  MediaStore twice = MediaStore::from_entries({entry(5, "first"), entry(5, "second")});
  EXPECT_EQ(*twice.get(MediaId(5)), item("image/png", "second"));
  EXPECT_EQ(twice.insert("image/png", bytes("first")).value, 6u);
  twice.remove(MediaId(5));
  // Looks for 5 in every list, as it could linger under the hash of either content.
  for (const auto& [h, list] : twice.by_hash()) EXPECT_EQ(std::count(list.begin(), list.end(), MediaId(5)), 0);
  expect_index_consistent(twice);
}

// Once an id at the top of the range is stored, nothing lies above it: insert takes the smallest
// free id instead of handing out one in use.
TEST(MediaStoreIds, PastTheTopTakesTheSmallestFreeId) {
  MediaStore store;
  store.insert_with_id(MediaId(kTop - 1), item("image/png", "near top"));
  EXPECT_EQ(store.next_id(), kTop);
  EXPECT_EQ(store.insert("image/png", bytes("A")).value, kTop);  // the top id itself is still free
  // The next id stays at the top, as one more would wrap around to 0.
  EXPECT_EQ(store.next_id(), kTop);
  EXPECT_EQ(store.insert("image/png", bytes("B")).value, 1u);
  EXPECT_EQ(store.insert("image/png", bytes("C")).value, 2u);
  // Here, unlike below the top, a removed id is handed out again, because it is the smallest free
  // one.
  store.remove(MediaId(1));
  EXPECT_EQ(store.insert("image/png", bytes("D")).value, 1u);
  EXPECT_EQ(store.insert("image/png", bytes("C")).value, 2u);  // still de-duplicates
  EXPECT_EQ(*store.get(MediaId(kTop)), item("image/png", "A"));
  EXPECT_EQ(*store.get(MediaId(kTop - 1)), item("image/png", "near top"));

  MediaStore loaded = MediaStore::from_entries({MediaEntry{MediaId(0), "a", std::vector<std::uint8_t>{1}},
                                                MediaEntry{MediaId(kTop), "b", std::vector<std::uint8_t>{2}},
                                                MediaEntry{MediaId(1), "c", std::vector<std::uint8_t>{3}}});
  EXPECT_EQ(loaded.next_id(), kTop);
  // Ids 0, 1 and the top are taken, which leaves 2 as the smallest free id.
  EXPECT_EQ(loaded.insert("d", bytes("4")).value, 2u);
  EXPECT_EQ(loaded.size(), 4u);
  expect_index_consistent(loaded);
}

TEST(MediaStoreJson, WritesInIdOrder) {
  // Stored as 10, 2, 9 and written as 2, 9, 10. The data lengths also vary the base64 ending: five
  // bytes need one `=`, three bytes none, and an empty item gives an empty string.
  MediaStore store;
  store.insert_with_id(MediaId(10), item("image/png", "foo"));
  store.insert_with_id(MediaId(2), item("audio/mpeg", ""));
  store.insert_with_id(MediaId(9), item("image/jpeg", "fooba"));
  EXPECT_EQ(json::to_text(store),
            R"([{"id":2,"contentType":"audio/mpeg","data":""},{"id":9,"contentType":"image/jpeg","data":"Zm9vYmE="},)"
            R"({"id":10,"contentType":"image/png","data":"Zm9v"}])");
  EXPECT_EQ(json::to_text(MediaStore()), "[]");
}

TEST(MediaStoreJson, RoundTripsAndContinuesAboveTheLargestId) {
  MediaStore store;
  store.insert("image/png", bytes("A"));
  store.insert("image/png", bytes("B"));
  store.insert("image/png", bytes("C"));
  store.remove(MediaId(3));
  // The text holds the items but not the next id, so reading works it out from the largest id
  // left: 2 gives 3, while the original store is already at 4.
  auto back = read_both<MediaStore>(json::to_text(store));
  ASSERT_TRUE(back);
  EXPECT_EQ(ids_of(*back), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(back->iter(), store.iter());
  EXPECT_EQ(back->next_id(), 3u);
  EXPECT_EQ(back->insert("image/png", bytes("D")).value, 3u);  // the removed id comes back after a reload
}

// Items of hundreds of kilobytes each, written one after the other into one text that grows past
// its buffer many times, read back byte for byte.
TEST(MediaStoreJson, LargeItemsRoundTripWhole) {
  MediaStore store;
  // The sizes leave remainders 0, 1 and 2 when divided by 3, so the text has items with no
  // padding, two `=` and one `=`, and an empty item sits between large ones.
  for (std::size_t size : {300'001u, 1u, 450'002u, 0u, 1'000'000u}) {
    std::vector<std::uint8_t> data(size);
    // The pattern repeats every 256 bytes and starts at a value that depends on the size, so a
    // lost or shifted piece would show.
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 7 + size);
    // The size is read before the item goes in, which gives ids 1 to 5.
    store.insert_with_id(MediaId(static_cast<std::uint32_t>(store.size() + 1)), {"image/png", std::move(data)});
  }
  auto back = read_both<MediaStore>(json::to_text(store));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->iter(), store.iter());
}

TEST(MediaStoreJson, Reads) {
  // Entries may come out of id order, keys in any order, and an unknown key such as `note` is
  // ignored.
  auto r = read_both<MediaStore>(
      R"([{"data":"Zm8=","id":4,"contentType":"image/png","note":1},{"id":0,"contentType":"x","data":""}])");
  ASSERT_TRUE(r);
  EXPECT_EQ(ids_of(*r), (std::vector<std::uint32_t>{0, 4}));
  EXPECT_EQ(*r->get(MediaId(4)), item("image/png", "fo"));
  EXPECT_EQ(r->next_id(), 5u);
}

TEST(MediaStoreJson, Refuses) {
  // The base64 offset counts within the item's own `data` string, not the whole text: in "Zg=Z"
  // the `=` at offset 2 is followed by another character. 4294967296 is one more than a 32-bit id
  // can hold.
  struct Case {
    std::string_view text;
    std::string_view message;
  } cases[] = {
      {R"([{"contentType":"a","data":""}])", "missing field `id`"},
      {R"([{"id":1,"data":""}])", "missing field `contentType`"},
      {R"([{"id":1,"contentType":"a"}])", "missing field `data`"},
      {R"([{"id":1,"contentType":"a","data":"Zm9vY"}])", "base64 length 5 is not a multiple of 4"},
      {R"([{"id":1,"contentType":"a","data":"Zm9v"},{"id":2,"contentType":"a","data":"Zg=Z"}])",
       "invalid base64 character at offset 2"},
      {R"([{"id":4294967296,"contentType":"a","data":""}])", "invalid value: integer `4294967296`, expected u32"},
      {R"([{"id":-1,"contentType":"a","data":""}])", "invalid value: integer `-1`, expected u32"},
      {R"([{"id":1,"contentType":"a","data":[1,2]}])", "invalid type: sequence, expected a string"},
      {R"({"id":1})", "invalid type: map, expected a sequence"},
  };
  for (const auto& c : cases) {
    auto r = read_both<MediaStore>(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message(), c.message) << c.text;
  }
}

TEST(MediaJson, InlineForm) {
  const Media m = item("image/png", "foobar");
  EXPECT_EQ(json::to_text(m), R"({"contentType":"image/png","data":"Zm9vYmFy"})");
  EXPECT_EQ(read_both<Media>(R"({"data":"Zm9vYmFy","contentType":"image/png"})"), m);
  // Eight characters pass the length rule, but padding may only stand at the very end, and here it
  // also closes the first group of four.
  auto bad = read_both<Media>(R"({"contentType":"image/png","data":"Zg==Zg=="})");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message(), "invalid base64 padding");
  // `message()` is the bare reason, while `text()` adds the position; only the line is pinned
  // here.
  EXPECT_TRUE(bad.error().text().starts_with("invalid base64 padding at line 1"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
