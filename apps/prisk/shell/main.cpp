// velkora-prisk: the editor's executable. Its page is the asset table linked into it.
#include "prisk_desktop/run.hpp"

namespace app_prisk_lib {
const AssetTable& page_assets();
}

int main(int argc, char** argv) { return app_prisk_lib::run(app_prisk_lib::page_assets(), argc, argv); }
