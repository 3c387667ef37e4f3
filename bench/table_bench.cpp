// Styles every cell of a table in a built-in style: one cell at a time (each call finds the style
// and layers the cell and its four neighbours) beside the whole table at once (the style found and
// each cell layered once). "per_cell" is the time for one cell.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "brief.hpp"
#include "model_prisk/table/table.hpp"
#include "model_prisk/table/table_cell_styles.hpp"

namespace {

using model_prisk::table::Table;

Table styled(std::size_t rows, std::size_t cols) {
  Table table = Table::create(rows, cols, 6000000, 3000000);
  table.style_id = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";
  table.look = {.first_row = true, .last_row = true, .band_rows = true, .band_cols = true};
  return table;
}

void count_cells(benchmark::State& state, std::size_t cells) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells));
  state.counters["per_cell"] = benchmark::Counter(
      static_cast<double>(cells), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void cell_by_cell(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const Table table = styled(n, n);
  for (auto _ : state)
    for (std::size_t r = 0; r < n; ++r)
      for (std::size_t c = 0; c < n; ++c) benchmark::DoNotOptimize(table.style_cell(r, c));
  count_cells(state, n * n);
}

void whole_table(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const Table table = styled(n, n);
  for (auto _ : state) benchmark::DoNotOptimize(style_cells(table));
  count_cells(state, n * n);
}

BENCHMARK(cell_by_cell)->Name("table/style_cell")->Arg(4)->Arg(20);
BENCHMARK(whole_table)->Name("table/style_cells")->Arg(4)->Arg(20);

}  // namespace

PRISK_BENCH_MAIN();
