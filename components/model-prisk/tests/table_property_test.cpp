// Random sequences of edits on random tables: every edit that succeeds leaves a sound table with
// the grid and sizes it promises, and every refused edit leaves the table exactly as it was.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "model_prisk/table/anchor_map.hpp"
#include "model_prisk/table/table.hpp"
#include "model_prisk/text/text_paragraph.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::table::Table;

enum class Op : std::uint8_t { InsertRow, InsertCol, DeleteRow, DeleteCol, Merge, Split, SplitGrid, Scale, Write };
constexpr std::size_t kOps = 9;

struct Rng {
  std::mt19937_64 gen{20240611};  // fixed seed: the same sequences on every run
  // A value from 0 to n - 1 (the engine's own output, so the sequence is the same everywhere).
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(gen() % n); }
  // Mostly inside 0..n, sometimes just past it.
  std::size_t index(std::size_t n) { return below(n + 2); }
};

TEST(TableProperty, RandomEditsKeepTablesSound) {
  Rng rng;
  std::array<int, kOps> succeeded{};
  std::array<int, kOps> refused{};
  for (int round = 0; round < 250; ++round) {
    Table t = Table::create(1 + rng.below(5), 1 + rng.below(5), static_cast<std::int64_t>(rng.below(10000)),
                            static_cast<std::int64_t>(rng.below(10000)));
    ASSERT_EQ(t.validate(), std::nullopt);
    for (int step = 0; step < 40; ++step) {
      const std::size_t n = t.rows.size();
      const std::size_t m = t.cols.size();
      if (n * m > 120) break;
      const Table before = t;
      const auto op = static_cast<Op>(rng.below(kOps));
      std::optional<std::string> message;
      std::string what;
      switch (op) {
        case Op::InsertRow: {
          const auto at = rng.index(n);
          what = "insert_row " + std::to_string(at);
          message = t.insert_row(at);
          if (!message) {
            EXPECT_EQ(t.height(), before.height() + before.rows[at == 0 ? 0 : at - 1].height) << what;
          }
          if (!message) {
            EXPECT_EQ(t.rows.size(), n + 1) << what;
          }
          break;
        }
        case Op::InsertCol: {
          const auto at = rng.index(m);
          what = "insert_col " + std::to_string(at);
          message = t.insert_col(at);
          if (!message) {
            EXPECT_EQ(t.width(), before.width() + before.cols[at == 0 ? 0 : at - 1].width) << what;
          }
          break;
        }
        case Op::DeleteRow: {
          const auto at = rng.index(n);
          what = "delete_row " + std::to_string(at);
          message = t.delete_row(at);
          if (!message) {
            EXPECT_EQ(t.rows.size(), n - 1) << what;
          }
          break;
        }
        case Op::DeleteCol: {
          const auto at = rng.index(m);
          what = "delete_col " + std::to_string(at);
          message = t.delete_col(at);
          if (!message) {
            EXPECT_EQ(t.cols.size(), m - 1) << what;
          }
          break;
        }
        case Op::Merge: {
          const auto r = rng.index(n), c = rng.index(m), rs = rng.index(3), cs = rng.index(3);
          what = "merge " + std::to_string(r) + "," + std::to_string(c) + " " + std::to_string(rs) + "x" +
                 std::to_string(cs);
          message = t.merge(r, c, rs, cs);
          if (!message) {
            EXPECT_EQ(t.cells[r][c].row_span * t.cells[r][c].col_span, rs * cs) << what;
          }
          break;
        }
        case Op::Split: {
          const auto r = rng.index(n), c = rng.index(m);
          what = "split " + std::to_string(r) + "," + std::to_string(c);
          message = t.split(r, c);
          break;
        }
        case Op::SplitGrid: {
          const auto r = rng.index(n), c = rng.index(m), rs = rng.index(3), cs = rng.index(3);
          what = "split_grid " + std::to_string(r) + "," + std::to_string(c) + " " + std::to_string(rs) + "x" +
                 std::to_string(cs);
          message = t.split_grid(r, c, rs, cs);
          if (!message) {
            EXPECT_EQ(t.width(), before.width()) << what;
            EXPECT_EQ(t.height(), before.height()) << what;
          }
          break;
        }
        case Op::Scale: {
          const auto w = static_cast<std::int64_t>(rng.below(20000)), h = static_cast<std::int64_t>(rng.below(20000));
          what = "scale_to";
          t.scale_to(w, h);
          // Exact unless rounding the other entries up already passed the total.
          EXPECT_GE(t.width(), w);
          EXPECT_GE(t.height(), h);
          break;
        }
        case Op::Write: {
          // Gives some cell text, so that merges have something to gather.
          auto& cell = t.cells[rng.below(n)][rng.below(m)];
          cell.text.paragraphs = {model_prisk::text::TextParagraph::plain("t" + std::to_string(step))};
          what = "write";
          break;
        }
      }
      const auto k = static_cast<std::size_t>(op);
      if (message) {
        ++refused[k];
        ASSERT_EQ(t, before) << what << " refused with \"" << *message << "\" but changed the table";
      } else {
        ++succeeded[k];
        ASSERT_EQ(t.validate(), std::nullopt) << what << " left an unsound table (round " << round << ")";
        // The edits' one-pass anchors agree with the scan of anchor_of on every sound table.
        const model_prisk::table::AnchorMap anchors(t);
        for (std::size_t r = 0; r < t.rows.size(); ++r)
          for (std::size_t c = 0; c < t.cols.size(); ++c) ASSERT_EQ(anchors.at(r, c), t.anchor_of(r, c)) << what;
      }
    }
  }
  // Every operation was both carried out and refused along the way.
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_GT(succeeded[k], 0) << "op " << k;
    EXPECT_GT(refused[k], 0) << "op " << k;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
