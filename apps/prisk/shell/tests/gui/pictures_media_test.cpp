// Pictures and clips in the editor's own window: a picture inserted from a file, corrected from the
// Picture Format tab and cropped on the stage (Enter applies, Escape leaves it), loaded from the
// window's media address, and a video inserted with its Playback tab, a bookmark and a volume.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// Page helpers: an element clicked by selector or text, a file handed to a hidden chooser as the
// user's choice, a text field typed into as React hears it, and a pointer drag of an element.
constexpr std::string_view helpers =
    "const q = (s) => document.querySelector(s);"
    "const byText = (s, text) => [...document.querySelectorAll(s)].find(e => e.textContent === text);"
    "const choose = (testId, name, type, base64) => {"
    "  const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));"
    "  const list = new DataTransfer(); list.items.add(new File([bytes], name, {type}));"
    "  const input = q(`[data-testid=${testId}]`); input.files = list.files;"
    "  input.dispatchEvent(new Event('change', {bubbles: true})); };"
    "const type = (input, text) => {"
    "  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, text);"
    "  input.dispatchEvent(new Event('input', {bubbles: true})); };"
    "const drag = (e, dx, dy) => {"
    "  const r = e.getBoundingClientRect(); const x = r.left + r.width / 2, y = r.top + r.height / 2;"
    "  const at = (kind, px, py) => e.dispatchEvent(new PointerEvent(kind,"
    "    {bubbles: true, button: 0, buttons: 1, pointerId: 7, clientX: px, clientY: py}));"
    "  at('pointerdown', x, y); at('pointermove', x + dx / 2, y + dy / 2); at('pointermove', x + dx, y + dy);"
    "  at('pointerup', x + dx, y + dy); };"
    "const key = (k) => window.dispatchEvent(new KeyboardEvent('keydown', {key: k, bubbles: true}));"
    "const tabs = () => [...document.querySelectorAll('[data-testid=ribbon] [role=tab]')].map(t => t.textContent);";

// A 4 × 2 picture: red, green, blue and white pixels over black.
constexpr std::string_view picture_png =
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEklEQVR4nGP4z8DAAMZAwIAMAGuuBfsjCwj3AAAAAElFTkSuQmCC";

std::string act(webapp::Window* w, std::string_view body) {
  return run_script(w->view(), std::string(helpers) + std::string(body));
}

bool shows(webapp::Window* w, std::string_view selector) {
  return run_until([&] { return act(w, "return q('" + std::string(selector) + "') !== null") == "true"; }, 10s);
}

bool is(webapp::Window* w, std::string_view expression, std::string_view wanted) {
  return run_until([&] { return act(w, "return " + std::string(expression)) == wanted; }, 10s);
}

std::string selection_box(webapp::Window* w) {
  return act(w, "return q('[data-testid=editor-stage]').dataset.selectionBox ?? null");
}

TEST_F(RealPage, APictureIsInsertedCorrectedAndCropped) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));

  act(main, "byText('[role=tab]', 'Insert').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=image-input]"));
  act(main, "choose('image-input', 'dots.png', 'image/png', '" + std::string(picture_png) + "'); return null");
  ASSERT_TRUE(title_becomes(main, "• Untitled – Velkora Prisk", 10s)) << title(main);
  ASSERT_TRUE(is(main, "tabs().includes('Picture Format')", "true")) << act(main, "return tabs()");

  // Corrections: 25 swatches of the one picture; one chosen.
  act(main, "byText('[role=tab]', 'Picture Format').click(); return null");
  ASSERT_TRUE(shows(main, "button[aria-label=Corrections]"));
  act(main, "q('button[aria-label=Corrections]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=picture-corrections]"));
  EXPECT_EQ(act(main,
                "const imgs = [...document.querySelectorAll('[data-testid=picture-corrections] img')];"
                " return [imgs.length, new Set(imgs.map(i => i.src)).size]"),
            "[25,1]");
  act(main, "q('[aria-label=\"Brightness: +20 % Contrast: +20 %\"]').click(); return null");
  EXPECT_TRUE(run_until([&] { return act(main, "return q('[data-testid=picture-corrections]') === null") == "true"; }));

  // Crop: the left handle dragged inwards, Enter applies it and the frame narrows.
  const std::string whole = selection_box(main);
  ASSERT_NE(whole, "null");
  act(main, "q('button[aria-label=Crop]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=crop-overlay]"));
  EXPECT_EQ(act(main, "return q('[data-testid=crop-overlay]').dataset.crop"), "\"0,0,0,0\"");
  EXPECT_EQ(act(main, "return q('button[aria-label=Crop]').getAttribute('aria-pressed')"), "\"true\"");
  act(main, "drag(q('[data-testid=crop-handle-l]'), 30, 0); return null");
  EXPECT_EQ(act(main, "return Number(q('[data-testid=crop-overlay]').dataset.crop.split(',')[0]) > 0"), "true");
  act(main, "key('Enter'); return null");
  ASSERT_TRUE(is(main, "q('[data-testid=crop-overlay]') === null", "true"));
  ASSERT_TRUE(run_until([&] { return selection_box(main) != whole; }, 10s));
  const std::string cropped = selection_box(main);

  // Cropped again and left with Escape: the frame stays as it was.
  act(main, "q('button[aria-label=Crop]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=crop-overlay]"));
  act(main, "drag(q('[data-testid=crop-handle-br]'), -40, -20); return null");
  act(main, "key('Escape'); return null");
  ASSERT_TRUE(is(main, "q('[data-testid=crop-overlay]') === null", "true"));
  EXPECT_EQ(selection_box(main), cropped);
  EXPECT_EQ(act(main, "return q('[data-testid=editor-stage]').dataset.selectionCount"), "\"1\"");
  EXPECT_TRUE(slide_is_drawn(main));
  EXPECT_EQ(toasts(main), "[]");
}

// The page holds no bytes of its own: the picture is loaded from the window's media address, served
// whole or by range from the document's store, and drawn on canvases that stay readable (the slide
// pictures of print and PDF are read back from them).
TEST_F(RealPage, MediaIsLoadedFromTheWindowsDocument) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  act(main, "byText('[role=tab]', 'Insert').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=image-input]"));
  act(main, "choose('image-input', 'dots.png', 'image/png', '" + std::string(picture_png) + "'); return null");
  ASSERT_TRUE(is(main, "tabs().includes('Picture Format')", "true")) << act(main, "return tabs()");
  act(main, "byText('[role=tab]', 'Picture Format').click(); return null");
  ASSERT_TRUE(shows(main, "button[aria-label=Corrections]"));
  act(main, "q('button[aria-label=Corrections]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=picture-corrections] img"));
  const std::string src = act(main, "return new URL(q('[data-testid=picture-corrections] img').src).pathname");
  EXPECT_EQ(src, R"("/media/main/1")");

  EXPECT_EQ(act(main,
                "const url = q('[data-testid=picture-corrections] img').src;"
                "const whole = await fetch(url);"
                "const bytes = btoa(String.fromCharCode(...new Uint8Array(await whole.arrayBuffer())));"
                "const part = await fetch(url, {headers: {Range: 'bytes=1-3'}});"
                "const slice = new TextDecoder().decode(await part.arrayBuffer());"
                "const none = await fetch('/media/main/99').then(r => r, () => ({ok: false}));"
                "return [whole.status, whole.headers.get('content-type'), bytes === '" +
                    std::string(picture_png) + "', part.status, part.headers.get('content-range'), slice, none.ok]"),
            R"([200,"image/png",true,206,"bytes 1-3/75","PNG",false])");
  EXPECT_EQ(act(main,
                "const img = q('[data-testid=picture-corrections] img'); await img.decode();"
                "const c = document.createElement('canvas'); c.width = 4; c.height = 2;"
                "const g = c.getContext('2d'); g.drawImage(img, 0, 0);"
                "return [c.toDataURL().startsWith('data:image/png'), [...g.getImageData(0, 0, 1, 1).data]]"),
            R"([true,[255,0,0,255]])");
  EXPECT_EQ(toasts(main), "[]");
}

// The page draws a picture past the pixel limit from a smaller copy that the window serves at the
// picture's address, and one too large to decode even for a copy as its placeholder; the deck
// keeps both pictures whole and a save writes them as they were. The limits are small here: the
// deck's pictures are 140 x 56 (with transparency) and 150 x 214.
class SmallPictureLimits : public RealPage {
 public:
  SmallPictureLimits() { pictures = {.max_pixels = 140 * 56 - 1, .copy_side = 35, .max_decoded_pixels = 10000}; }
};

TEST_F(SmallPictureLimits, APicturePastTheLimitIsDrawnFromACopyAndSavedWhole) {
  const std::filesystem::path deck = corpus_deck("shp-picture.pptx", "pictures.pptx");
  // The bytes of the deck's pictures, in any order (a save may name them anew).
  const auto media_of = [](const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file, std::ios::binary);
    auto package = fmt_ooxml::package::Package::open(std::string(std::istreambuf_iterator<char>(in), {}));
    if (!package) return out;
    for (const auto& [name, part] : package->parts())
      if (name.text().starts_with("/ppt/media/")) out.push_back(part.data);
    std::ranges::sort(out);
    return out;
  };
  const auto before = media_of(deck);
  ASSERT_EQ(before.size(), 2u);
  webapp::Window* main = start({deck});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "pictures.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  EXPECT_EQ(act(main,
                "const served = async (id) => {"
                "  const r = await fetch(`/media/main/${id}`).then(r => r, () => null);"
                "  if (!r || !r.ok) return 'nothing';"
                "  const bitmap = await createImageBitmap(await r.blob());"
                "  return `${r.headers.get('content-type')} ${bitmap.width}x${bitmap.height}`; };"
                "return [await served(1), await served(2)]"),
            R"(["image/png 35x14","nothing"])");
  EXPECT_EQ(toasts(main), "[]");
  // A change, then Ctrl+S: the file holds the pictures as they were.
  open_tab(main, "Home");
  act(main, "q('[data-testid=ribbon] button[aria-label=\"New slide\"]').click(); return null");
  ASSERT_TRUE(run_until([&] { return text_of(main, "dirty") == R"("Modified")"; }, 10s));
  act(main,
      "window.dispatchEvent(new KeyboardEvent('keydown', {key: 's', ctrlKey: true, bubbles: true, cancelable: true}));"
      "return null");
  ASSERT_TRUE(run_until([&] { return text_of(main, "dirty") == R"("Saved")"; }, 20s)) << text_of(main, "dirty");
  EXPECT_TRUE(media_of(deck) == before) << "the pictures are not those of the file opened";
}

// Another window's page asking for the media of the deck in "main" gets nothing: each page is served
// its own document's media only.
TEST_F(RealPage, AWindowsMediaIsServedToNoOtherWindowsPage) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  shell->offer({corpus_deck("tbl-cell.pptx")});
  webapp::Window* doc = window("doc-1");
  ASSERT_TRUE(doc);
  ASSERT_TRUE(title_becomes(doc, "tbl-cell.pptx – Velkora Prisk")) << title(doc);

  const std::string fetch_main =
      "const r = await fetch('/media/main/1').then(r => r, () => ({ok: false, headers: new Headers()}));"
      "return [r.ok, r.headers.get('content-type')]";
  EXPECT_EQ(act(main, fetch_main), R"([true,"image/png"])");
  EXPECT_EQ(act(doc, fetch_main), "[false,null]");
}

TEST_F(RealPage, AVideoIsInsertedWithItsPlaybackTab) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));

  // A file of no known type is refused with a message naming it.
  act(main, "byText('[role=tab]', 'Insert').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=video-input]"));
  act(main, "choose('video-input', 'film.avi', '', 'AAAA'); return null");
  ASSERT_TRUE(is(main, "document.querySelectorAll('[data-testid=toast]').length", "1"));
  EXPECT_EQ(toasts(main), R"j(["film.avi: this file type cannot be inserted (use mp4, webm, mp3, wav or ogg)"])j");
  EXPECT_EQ(title(main), "Untitled – Velkora Prisk");

  // An mp4 goes in selected, with Playback shown before Shape Format.
  act(main, "choose('video-input', 'clip.mp4', '', 'AAAAGGZ0eXBpc29tAAACAGlzb21pc28y'); return null");
  ASSERT_TRUE(title_becomes(main, "• Untitled – Velkora Prisk", 10s)) << title(main);
  ASSERT_TRUE(is(main, "q('[role=tab][aria-selected=true]')?.textContent", "\"Playback\""))
      << act(main, "return tabs()");
  EXPECT_EQ(act(main, "return tabs().slice(-2)"), R"(["Playback","Shape Format"])");

  // A bookmark at 1:5,5, listed by the Remove Bookmark menu.
  const std::string field = "q('input[aria-label=\"Bookmark time (mm:ss.fff)\"]')";
  ASSERT_TRUE(shows(main, "input[aria-label=\"Bookmark time (mm:ss.fff)\"]"));
  EXPECT_EQ(act(main, "return " + field + ".value"), "\"00:00.000\"");
  act(main, "type(" + field + ", '1:5,5'); return null");
  act(main, "q('button[aria-label=\"Add Bookmark\"]').click(); return null");
  ASSERT_TRUE(is(main, "q('button[aria-label=\"Remove Bookmark\"]').disabled", "false"));
  act(main, "q('button[aria-label=\"Remove Bookmark\"]').click(); return null");
  ASSERT_TRUE(shows(main, "[role=menuitem]"));
  EXPECT_EQ(act(main, "return [...document.querySelectorAll('[role=menuitem]')].map(e => e.textContent)"),
            R"j(["Bookmark 1 (01:05.500)"])j");
  act(main, "q('button[aria-label=\"Remove Bookmark\"]').click(); return null");
  ASSERT_TRUE(is(main, "q('[role=menuitem]') === null", "true"));

  // The volume: High until Low is chosen.
  act(main, "q('button[aria-label=Volume]').click(); return null");
  ASSERT_TRUE(shows(main, "[role=menuitemradio][aria-checked=true]"))
      << act(main, "return [...document.querySelectorAll('[role^=menuitem]')].map(e => e.outerHTML.slice(0, 120))");
  EXPECT_EQ(act(main, "return q('[role=menuitemradio][aria-checked=true]').textContent"), "\"High\"");
  act(main, "byText('[role=menuitemradio]', 'Low').click(); return null");
  ASSERT_TRUE(run_until(
      [&] {
        act(main, "if (!q('[role=menuitemradio]')) q('button[aria-label=Volume]').click(); return null");
        return act(main, "return q('[role=menuitemradio][aria-checked=true]')?.textContent ?? null") == "\"Low\"";
      },
      10s));
  EXPECT_EQ(toasts(main), R"j(["film.avi: this file type cannot be inserted (use mp4, webm, mp3, wav or ogg)"])j");
}

}  // namespace
