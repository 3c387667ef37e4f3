#pragma once
// Table-style tables the page shares with the engine, as JSON texts.
#include <string>

namespace web_fixtures {

// The built-in table styles in catalogue order, one per line.
std::string table_styles_json();

// The engine's resolved cells of a 4 × 5 and a 1 × 1 table under four looks, for the first style
// of each family and the two-accent styles: [{"style", "name", "look", "lookName", "rows", "cols",
// "cells": row-major [{"fill", "bold", "textColor"?, "borders"}]}].
std::string table_cells_json();

}  // namespace web_fixtures
