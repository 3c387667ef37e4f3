// The request protocol as the page speaks it: request texts in, reply texts out, each case on a
// fresh document window's host.
#include "prisk_core/dispatch/dispatch.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app_host/host.hpp"
#include "engine_fixtures.hpp"
#include "json/json.hpp"
#include "model_prisk/shape/group_depth.hpp"
#include "prisk_core/dispatch/path_query.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using prisk_core::dispatch::dispatch_with;
using prisk_core::dispatch::Host;

// Takes the document by value and moves it into the host, so a caller can pass a prepared one or,
// by default, a newly created one.
Host fresh_host(prisk_core::doc::PriskDocument document = prisk_core::doc::PriskDocument::create()) {
  return Host(std::move(document), app_common::host::window_history_limit);
}

// A reply that does not parse is recorded as a failure without stopping the test. The default
// value returned then lets later lookups run on and report their own mismatches.
json::Value parsed(const std::string& reply) {
  auto value = json::parse(reply, 128);
  EXPECT_TRUE(value.has_value()) << reply;
  return value ? *value : json::Value();
}

// "ok" for a reply with a result, the error's code otherwise.
std::string outcome_of(const std::string& reply) {
  const json::Value value = parsed(reply);
  if (value.find("ok")) return "ok";
  const json::Value* err = value.find("err");
  // A reply with neither a result nor an error code gives a text that matches no expected outcome
  // and puts the whole reply into the failure message.
  if (!err || !err->find("code")) return "no reply: " + reply;
  return err->find("code")->as_string();
}

// Walks the keys from value downwards and returns a reference into it, so value has to outlive the
// result. Passing a temporary, as in text_of(member(parsed(reply), ..)), works because the
// temporary lasts to the end of the full expression. To keep the reference longer, store the
// parsed value first.
const json::Value& member(const json::Value& value, std::initializer_list<std::string_view> path) {
  // Static because a reference to it is returned and has to stay valid after the call.
  static const json::Value missing;
  const json::Value* at = &value;
  for (const auto key : path) {
    // A step into something that is not an object counts as missing, so a path cannot run through
    // an array.
    at = at->is_object() ? at->find(key) : nullptr;
    if (!at) return missing;
  }
  return *at;
}

// Gives JSON text, so a string keeps its quotes and escapes: the value patch is compared as
// "patch" with the quotes. The same text can be spliced straight into a request as a JSON string.
std::string text_of(const json::Value& value) { return json::to_text(value); }

// Binary mode keeps the bytes free of newline translation. A file that cannot be opened yields an
// empty string, not an error, so callers have to check what they get.
std::string file_text(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The cases the page's fake backend answers too: both must give these very replies.
TEST(Dispatch, AnswersThePagesProtocolCases) {
  const auto path = std::filesystem::path(PRISK_SOURCE_DIR) / "apps/prisk/web/test/fake-shell/protocol-cases.json";
  const std::string text = file_text(path);
  auto cases = json::parse(text, 128);
  ASSERT_TRUE(cases.has_value()) << path;
  const json::Value& list = member(*cases, {"cases"});
  // Without this check an empty or misplaced list would run no cases and the test would pass.
  ASSERT_TRUE(list.is_array() && !list.as_array().empty());
  for (const auto& one : list.as_array()) {
    const std::string name = member(one, {"name"}).as_string();
    // One host serves the steps of a case, so a later step sees what earlier ones left behind,
    // while the next case starts afresh.
    Host host = fresh_host();
    for (const auto& step : member(one, {"steps"}).as_array()) {
      const std::string& request = member(step, {"request"}).as_string();
      const std::string reply = dispatch_with(host, request);
      // A step states its expectation in one of three ways: "reply" is compared byte for byte,
      // "code" compares the error code alone, and with neither the request just has to succeed.
      // When both are present, "reply" wins.
      if (const json::Value* expected = step.find("reply"))
        EXPECT_EQ(reply, expected->as_string()) << name << ": " << request;
      else if (const json::Value* code = step.find("code"))
        EXPECT_EQ(outcome_of(reply), code->as_string()) << name << ": " << request;
      else EXPECT_EQ(outcome_of(reply), "ok") << name << ": " << request << " -> " << reply;
    }
  }
}

// For example, nested(2) is "[[]]", an array two levels deep.
std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(Dispatch, UnreadableRequestsAreBadRequests) {
  // The request's own braces add one level to the arrays: 1 + 126 = 127 is still read, 1 + 127 =
  // 128 is refused. The extra member is otherwise ignored, so depth is what separates the two
  // requests.
  const std::string depth_127 = R"({"type":"documentState","extra":)" + nested(126) + "}";
  const std::string depth_128 = R"({"type":"documentState","extra":)" + nested(127) + "}";
  struct Case {
    std::string request;
    std::string outcome;
  };
  // The id cases bracket u32: -1 and 4294967296 fail to read, while 4294967295 reads and then
  // fails at the lookup, hence unknown_media instead of bad_request. Blanks around a request are
  // accepted, a second value after it is not. In the last case the byte 0xff is not valid UTF-8;
  // that string is written with escapes because a raw literal would keep the backslash.
  const std::vector<Case> cases = {
      {"", "bad_request"},
      {"[]", "bad_request"},
      {"5", "bad_request"},
      {R"("undo")", "bad_request"},
      {R"({"kind":"undo"})", "bad_request"},
      {R"({"type":"Undo"})", "bad_request"},
      {R"({"type":5})", "bad_request"},
      {R"({"type":"undo"} {})", "bad_request"},
      {R"(  {"type":"undo"}  )", "ok"},
      {depth_127, "ok"},
      {depth_128, "bad_request"},
      {R"({"type":"getMedia","id":7,"id":8})", "bad_request"},
      {R"({"type":"getMedia","type":"getMedia","id":7})", "bad_request"},
      {R"({"type":"getMedia","id":-1})", "bad_request"},
      {R"({"type":"getMedia","id":4294967296})", "bad_request"},
      {R"({"type":"getMedia","id":"7"})", "bad_request"},
      {R"({"type":"getMedia","id":4294967295})", "unknown_media"},
      {R"(["getMedia"])", "bad_request"},
      {R"({"type":"apply"})", "bad_request"},
      {R"({"type":"apply","command":{"type":"noSuchCommand"}})", "bad_request"},
      {R"({"type":"openPptx","name":"a.pptx"})", "bad_request"},
      {R"({"type":"restoreRecovery"})", "bad_request"},
      {R"({"type":"savePptx","lastView":"gallery"})", "bad_request"},
      {R"({"type":"savePptx","viewState":{"zoom":-5}})", "bad_request"},
      {R"({"type":"savePptx","dateTexts":{"3":4}})", "bad_request"},
      {R"({"type":"shapePaths"})", "bad_request"},
      {"{\"type\":\"markSaved\",\"name\":\"\xff\"}", "bad_request"},
  };
  for (const auto& c : cases) {
    Host host = fresh_host();
    const std::string reply = dispatch_with(host, c.request);
    EXPECT_EQ(outcome_of(reply), c.outcome) << c.request << " -> " << reply;
    // Holds for the accepted requests too: an undo with nothing to undo answers ok without
    // advancing the revision.
    EXPECT_EQ(host.revision(), 0u) << c.request;
    EXPECT_FALSE(host.dirty()) << c.request;
  }
}

TEST(Dispatch, BadRequestsCarryTheReadersMessage) {
  struct Case {
    std::string request;
    std::string reply;
  };
  // The column is part of the contract. An error in a member is reported at the end of the
  // request, not at the member: the closing brace is column 27 in the -1 case and column 33 in the
  // duplicate case. Trailing characters are reported where they begin, here the x in column 17.
  const std::vector<Case> cases = {
      {R"({"type":"getMedia","id":7,"id":8})",
       R"({"err":{"code":"bad_request","message":"duplicate field `id` at line 1 column 33"}})"},
      {R"({"type":"undo"} x)", R"({"err":{"code":"bad_request","message":"trailing characters at line 1 column 17"}})"},
      {R"({"type":"getMedia","id":-1})",
       R"({"err":{"code":"bad_request","message":"invalid value: integer `-1`, expected u32 at line 1 column 27"}})"},
  };
  for (const auto& c : cases) {
    Host host = fresh_host();
    EXPECT_EQ(dispatch_with(host, c.request), c.reply) << c.request;
  }
}

TEST(Dispatch, EachRequestAnswersItsReplyType) {
  struct Case {
    std::string request;
    std::string type;
  };
  // Undo and redo answer a patch even on an empty history, and a command without members may be
  // sent as a one-element array. The stray "id" of documentState is ignored.
  const std::vector<Case> cases = {
      {R"({"type":"undo"})", "patch"},
      {R"(["redo"])", "patch"},
      {R"({"type":"getPresentation"})", "presentation"},
      {R"({"type":"newPresentation"})", "presentation"},
      {R"({"type":"load","presentation":{"slides":[]}})", "presentation"},
      {R"({"type":"saveTheme"})", "saved"},
      {R"({"type":"recoverySnapshot"})", "recoverySnapshot"},
      {R"({"type":"documentState","id":3})", "documentState"},
      {R"({"type":"markSaved","name":null})", "documentState"},
      {R"({"type":"shapePaths","queries":[]})", "shapePaths"},
      {R"({"type":"getThemes"})", "themes"},
  };
  for (const auto& c : cases) {
    Host host = fresh_host();
    const std::string reply = dispatch_with(host, c.request);
    // The quotes are added because text_of returns the type as a JSON string.
    EXPECT_EQ(text_of(member(parsed(reply), {"ok", "type"})), "\"" + c.type + "\"") << c.request << " -> " << reply;
  }
}

// Follows one edit and its undo through the reply envelope, then checks that the host's document
// really changed back.
TEST(Dispatch, AnEditRunsThroughTheHost) {
  Host host = fresh_host();
  const std::string edit = R"({"type":"apply","command":{"type":"setShowSettings","settings":{"loop":true}}})";
  const json::Value applied = parsed(dispatch_with(host, edit));
  // The first edit takes the host from revision 0 to 1. The patch carries the new value of the
  // setting, which the page needs to follow along.
  EXPECT_EQ(text_of(member(applied, {"ok", "envelope", "revision"})), "1");
  EXPECT_EQ(text_of(member(applied, {"ok", "envelope", "patch", "showSettings", "loop"})), "true");
  EXPECT_EQ(text_of(member(applied, {"ok", "envelope", "canUndo"})), "true");
  EXPECT_EQ(text_of(member(applied, {"ok", "envelope", "dirty"})), "true");

  const json::Value undone = parsed(dispatch_with(host, R"({"type":"undo"})"));
  // Undo is a change of its own, so the revision moves on from 1 to 2 and does not return to 0.
  // The dirty flag does go back, since the document again matches its unedited state.
  EXPECT_EQ(text_of(member(undone, {"ok", "envelope", "revision"})), "2");
  EXPECT_EQ(text_of(member(undone, {"ok", "envelope", "patch", "showSettings", "loop"})), "false");
  EXPECT_EQ(text_of(member(undone, {"ok", "envelope", "canRedo"})), "true");
  EXPECT_EQ(text_of(member(undone, {"ok", "envelope", "dirty"})), "false");
  EXPECT_FALSE(host.document().presentation.show_settings.loop);
}

TEST(Dispatch, ReplacingTheDocumentResetsHistoryAndName) {
  struct Case {
    std::string request;
    std::string dirty;
    std::string name;
  };
  // Recovered work counts as unsaved, so dirty is true there and false after new and load. A
  // recovery takes its name from the request, and a null name drops the old one.
  const std::vector<Case> cases = {
      {R"({"type":"newPresentation"})", "false", "null"},
      {R"({"type":"load","presentation":{"slides":[{"id":5,"layout":"blank","shapes":[]}]}})", "false", "null"},
      {R"({"type":"restoreRecovery","json":"{\"slides\":[]}","name":"r.pptx"})", "true", R"("r.pptx")"},
      {R"({"type":"restoreRecovery","json":"{\"slides\":[]}","name":null})", "true", "null"},
  };
  for (const auto& c : cases) {
    Host host = fresh_host();
    // These two requests give the host a name, an undo step, a dirty flag, revision 1 and a loop
    // setting that is on. Without them a replacement that forgot to reset something would go
    // unnoticed.
    ASSERT_EQ(outcome_of(dispatch_with(host, R"({"type":"markSaved","name":"old.pptx"})")), "ok");
    ASSERT_EQ(outcome_of(dispatch_with(
                  host, R"({"type":"apply","command":{"type":"setShowSettings","settings":{"loop":true}}})")),
              "ok");
    const json::Value reply = parsed(dispatch_with(host, c.request));
    // The revision continues from 1 to 2 and does not restart, so it still tells the new document
    // from the old one. The patch lists no slides, and both history flags are off: the earlier
    // edit can no longer be undone.
    EXPECT_EQ(text_of(member(reply, {"ok", "envelope"})),
              R"({"revision":2,"patch":{"slidesOrder":null,"slides":[],"deletedSlides":[],"idMap":[],)"
              R"("slideSize":null,"info":null},"canUndo":false,"canRedo":false,"dirty":)" +
                  c.dirty + "}")
        << c.request;
    // Asks again with a separate request, which shows that the reset was stored in the host and
    // not merely written into the reply.
    const json::Value state = parsed(dispatch_with(host, R"({"type":"documentState"})"));
    EXPECT_EQ(text_of(member(state, {"ok", "name"})), c.name) << c.request;
    EXPECT_EQ(text_of(member(state, {"ok", "dirty"})), c.dirty) << c.request;
    EXPECT_FALSE(host.document().presentation.show_settings.loop) << c.request;
  }
}

TEST(Dispatch, RefusedDocumentsLeaveTheWindowAsItWas) {
  struct Case {
    std::string request;
    std::string code;
  };
  // Two error codes are kept apart. A snapshot text that is not JSON, or is JSON but not an
  // object, is an invalid_snapshot. Text that reads but describes a document breaking a rule, here
  // two slides sharing id 5, is an invalid_document, whether it comes through load or
  // restoreRecovery.
  const std::vector<Case> cases = {
      {R"({"type":"load","presentation":{"slides":[{"id":5,"layout":"blank","shapes":[]},)"
       R"({"id":5,"layout":"blank","shapes":[]}]}})",
       "invalid_document"},
      {R"({"type":"restoreRecovery","json":"{\"slides\":[{\"id\":5,\"layout\":\"blank\",\"shapes\":[]},)"
       R"({\"id\":5,\"layout\":\"blank\",\"shapes\":[]}]}"})",
       "invalid_document"},
      {R"({"type":"restoreRecovery","json":"{\"slides\":"})", "invalid_snapshot"},
      {R"({"type":"restoreRecovery","json":"[1]"})", "invalid_snapshot"},
  };
  for (const auto& c : cases) {
    Host host = fresh_host();
    ASSERT_EQ(outcome_of(dispatch_with(host, R"({"type":"markSaved","name":"kept.pptx"})")), "ok");
    // A copy, not a reference: compared with itself, the presentation would match whatever the
    // request had done to it.
    const auto before = host.document().presentation;
    EXPECT_EQ(outcome_of(dispatch_with(host, c.request)), c.code) << c.request;
    // Zero also after the markSaved above, since naming the document does not advance the
    // revision.
    EXPECT_EQ(host.revision(), 0u);
    EXPECT_EQ(host.document().name, "kept.pptx");
    EXPECT_TRUE(host.document().presentation == before);
  }
}

TEST(Dispatch, ASnapshotRestoresTheSamePresentation) {
  // Three slides, so that a restore ending in a default document could not pass for the original.
  Host source = fresh_host(prisk_core_test::document_of(prisk_core_test::with_slides(3)));
  ASSERT_EQ(outcome_of(dispatch_with(source, R"({"type":"markSaved","name":"deck.pptx"})")), "ok");
  const json::Value snapshot = parsed(dispatch_with(source, R"({"type":"recoverySnapshot"})"));
  EXPECT_EQ(text_of(member(snapshot, {"ok", "revision"})), "0");
  EXPECT_EQ(text_of(member(snapshot, {"ok", "dirty"})), "false");
  EXPECT_EQ(text_of(member(snapshot, {"ok", "name"})), R"("deck.pptx")");
  // Refers into snapshot, which therefore has to stay alive to the end of the test. The member is
  // a string that itself holds the JSON of the presentation.
  const json::Value& text = member(snapshot, {"ok", "json"});
  ASSERT_TRUE(text.is_string());

  Host restored = fresh_host();
  // restoreRecovery expects the snapshot as a string, so text_of puts it back in quotes with its
  // escapes. The comparison below uses as_string() because there the same text stands as a plain
  // JSON object.
  const std::string request = R"({"type":"restoreRecovery","json":)" + text_of(text) + "}";
  ASSERT_EQ(outcome_of(dispatch_with(restored, request)), "ok");
  // The comparison is byte for byte, so the writer has to produce the same text for the restored
  // presentation as it did for the source. Restoring is the new host's first change, giving
  // revision 1, and leaves it dirty.
  EXPECT_EQ(dispatch_with(restored, R"({"type":"getPresentation"})"),
            R"({"ok":{"type":"presentation","presentation":)" + text.as_string() +
                R"(,"envelope":{"revision":1,"patch":{"slidesOrder":null,"slides":[],"deletedSlides":[],)"
                R"("idMap":[],"slideSize":null,"info":null},"canUndo":false,"canRedo":false,"dirty":true}}})")
      << "the restored document keeps its slides";
}

// A document whose groups nest as deep as they may, around the shapes of the deepest JSON (a chart,
// a table), reads back from its own snapshot and through "load".
TEST(Dispatch, TheDeepestGroupsReadBackFromTheSnapshotAndLoad) {
  using model_prisk::shape::Shape;
  // The chart, the table and a plain rectangle sit together in the innermost group, so the deep
  // JSON of the first two comes on top of that of the groups.
  Shape chart = prisk_core_test::rectangle(202, 0, 0);
  chart.kind = base::Box<model_prisk::chart::ChartShape>(
      model_prisk::chart::ChartShape::sample(core_model::chart::ChartKind::Bar{}));
  Shape table = prisk_core_test::rectangle(203, 0, 0);
  table.kind = model_prisk::table::Table::create(2, 2, 1000, 1000);
  Shape nested = prisk_core_test::group(210, {chart, table, prisk_core_test::rectangle(204, 0, 0)});
  // The group built above is level 1, so the loop starts at 2 and wraps once per further level.
  // With a limit of 3 it would run twice and give the groups the ids 210, 212 and 213.
  for (std::size_t level = 2; level <= model_prisk::shape::max_group_depth; ++level)
    nested = prisk_core_test::group(210 + level, {nested});
  auto presentation = prisk_core_test::with_slides(1);
  presentation.slides[0].shapes.push_back(nested);
  // The shape ids are chosen by hand, so the counter is set by hand too. It has to stay above the
  // highest of them, 210 + max_group_depth for the outermost group; keep that in mind when raising
  // the limit.
  presentation.next_id = 300;
  Host source = fresh_host(prisk_core_test::document_of(std::move(presentation)));

  const json::Value snapshot = parsed(dispatch_with(source, R"({"type":"recoverySnapshot"})"));
  const json::Value& text = member(snapshot, {"ok", "json"});
  ASSERT_TRUE(text.is_string());
  Host restored = fresh_host();
  // Here the snapshot travels as a string, so its nesting does not add to that of the request. In
  // the load below it is embedded as an object, one level deeper than in its own text, which makes
  // load the tighter case for the depth limit.
  EXPECT_EQ(outcome_of(dispatch_with(restored, R"({"type":"restoreRecovery","json":)" + text_of(text) + "}")), "ok");
  Host loaded = fresh_host();
  EXPECT_EQ(outcome_of(dispatch_with(loaded, R"({"type":"load","presentation":)" + text.as_string() + "}")), "ok");
  // The nested group was pushed last, so back() finds it again. Comparing the depth with the limit
  // shows that no level was dropped on the way.
  for (const Host* host : {&restored, &loaded})
    EXPECT_EQ(model_prisk::shape::group_depth(host->document().presentation.slides.at(0).shapes.back()),
              model_prisk::shape::max_group_depth);
}

TEST(Dispatch, MediaComesBackAsBase64) {
  auto presentation = prisk_core_test::with_slides(1);
  // The id has to be kept here, because the presentation is moved into the host on the next line.
  const auto id = presentation.media.insert("image/png", std::vector<std::uint8_t>{'a', 'b', 'c', 'd'});
  Host host = fresh_host(prisk_core_test::document_of(std::move(presentation)));
  // Four bytes do not fill whole groups of three, so the padding is covered too: abc becomes YWJj
  // and the remaining d becomes ZA==.
  EXPECT_EQ(dispatch_with(host, R"({"type":"getMedia","id":)" + std::to_string(id.value) + "}"),
            R"({"ok":{"type":"media","contentType":"image/png","bytesBase64":"YWJjZA=="}})");
  // The store holds a single item, so the next id is sure to be unknown. The message names the id
  // that was asked for.
  EXPECT_EQ(dispatch_with(host, R"({"type":"getMedia","id":)" + std::to_string(id.value + 1) + "}"),
            R"({"err":{"code":"unknown_media","message":"unknown media )" + std::to_string(id.value + 1) + "\"}}");
}

// A page that loads media from the shell's addresses asks for the deck without the bytes: each item
// keeps its id and content type, its "data" empty; the bytes stay in the store for getMedia and saving.
TEST(Dispatch, DeckRepliesListMediaWithoutTheirBytesWhenAskedTo) {
  Host host = fresh_host(prisk_core_test::document_of(prisk_core_test::with_slides(1)));
  const std::string slide = std::to_string(host.document().presentation.slides[0].id.value);
  const std::string png = "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAAA=";  // a PNG header of 2 x 2 pixels
  // Inserts through a command so that the picture is used by a slide and not merely present in the
  // store. The later cases save and reopen this deck and expect its media to come back.
  ASSERT_EQ(
      outcome_of(dispatch_with(host, R"({"type":"apply","command":{"type":"insertPicture","slide":)" + slide +
                                         R"(,"contentType":"image/png","newId":-1,"bytesBase64":")" + png + R"("}})")),
      "ok");
  // The two expected lists differ in "data" alone. The inserted picture is the first media item
  // and is expected under id 1.
  const std::string whole = R"([{"id":1,"contentType":"image/png","data":")" + png + R"("}])";
  const std::string listed = R"([{"id":1,"contentType":"image/png","data":""}])";
  // Both the snapshot and the saved file are taken before the cases run, while the deck is still
  // the one built here. saved keeps its JSON quotes, so it can be spliced into openPptx as it is.
  const json::Value snapshot = parsed(dispatch_with(host, R"({"type":"recoverySnapshot"})"));
  const std::string saved =
      text_of(member(parsed(dispatch_with(host, R"({"type":"savePptx"})")), {"ok", "bytesBase64"}));
  struct Case {
    std::string request;
    std::string media;
  };
  // These cases share one host and run in order, so the restore and the open replace the document
  // under the later ones. The first case shows that bytes are included by default. The last
  // repeats it to show that an earlier "mediaBytes":false applies to its own request and is not
  // remembered.
  const std::vector<Case> cases = {
      {R"({"type":"getPresentation"})", whole},
      {R"({"type":"getPresentation","mediaBytes":true})", whole},
      {R"({"type":"getPresentation","mediaBytes":false})", listed},
      {R"({"type":"restoreRecovery","json":)" + text_of(member(snapshot, {"ok", "json"})) + R"(,"mediaBytes":false})",
       listed},
      {R"({"type":"openPptx","bytesBase64":)" + saved + R"(,"name":"a.pptx","mediaBytes":false})", listed},
      {R"({"type":"getPresentation"})", whole},
  };
  for (const auto& c : cases) {
    const json::Value reply = parsed(dispatch_with(host, c.request));
    EXPECT_EQ(text_of(member(reply, {"ok", "presentation", "media"})), c.media) << c.request;
    // Asked after each case: even when the reply left the bytes out, the store still has them,
    // also after the document was replaced.
    EXPECT_EQ(dispatch_with(host, R"({"type":"getMedia","id":1})"),
              R"({"ok":{"type":"media","contentType":"image/png","bytesBase64":")" + png + R"("}})")
        << c.request;
  }
  // The flag has to be a boolean; 0 is not taken for false.
  EXPECT_EQ(outcome_of(dispatch_with(host, R"({"type":"getPresentation","mediaBytes":0})")), "bad_request");
}

TEST(Dispatch, ThemeFilesAreNamedAfterTheTheme) {
  struct Case {
    std::string theme;
    std::string suggested;
  };
  // Blanks and tabs at both ends are cut off, while the space inside "Harbor Lights" stays. A name
  // with nothing left falls back to "Theme".
  const std::vector<Case> cases = {
      {"Harbor", "Harbor.thmx"},
      {"  Harbor Lights \t", "Harbor Lights.thmx"},
      {"   ", "Theme.thmx"},
      {"", "Theme.thmx"},
  };
  for (const auto& c : cases) {
    auto document = prisk_core::doc::PriskDocument::create();
    document.presentation.theme.name = c.theme;
    Host host = fresh_host(std::move(document));
    const json::Value reply = parsed(dispatch_with(host, R"({"type":"saveTheme"})"));
    EXPECT_EQ(text_of(member(reply, {"ok", "suggestedName"})), "\"" + c.suggested + "\"") << c.theme;
    EXPECT_TRUE(member(reply, {"ok", "bytesBase64"}).is_string());
    // Saving the theme reads the document without changing it, so the revision stays at 0.
    EXPECT_EQ(host.revision(), 0u);
  }
}

TEST(Dispatch, ASaveStoresTheViewItIsGiven) {
  struct Case {
    // Pasted right after the request's type, so a text that is not empty has to begin with a
    // comma.
    std::string fields;
    // Optional because a view may have no zoom of its own, which a null or absent zoom inside
    // viewState produces.
    std::optional<std::uint32_t> zoom;
    std::uint32_t sorter_zoom, restored_left, restored_top;
    model_prisk::view::ViewKind last_view;
  };
  using model_prisk::view::ViewKind;
  // The document starts at zoom 50, sorter zoom 60, panes 20000 and 30000, normal view.
  const std::vector<Case> cases = {
      {"", 50, 60, 20000, 30000, ViewKind::Normal},
      {R"(,"viewState":null)", 50, 60, 20000, 30000, ViewKind::Normal},
      {R"(,"viewState":{"zoom":5})", 10, 60, 20000, 30000, ViewKind::Normal},
      {R"(,"viewState":{"zoom":1000,"sorterZoom":1})", 400, 10, 20000, 30000, ViewKind::Normal},
      {R"(,"viewState":{"zoom":null,"sorterZoom":4000})", std::nullopt, 400, 20000, 30000, ViewKind::Normal},
      {R"(,"viewState":{})", std::nullopt, 60, 20000, 30000, ViewKind::Normal},
      {R"(,"viewState":{"zoom":120,"restoredLeft":250000,"restoredTop":0})", 120, 60, 100000, 0, ViewKind::Normal},
      {R"(,"viewState":{"zoom":120,"restoredLeft":null,"other":1})", 120, 60, 20000, 30000, ViewKind::Normal},
      {R"(,"lastView":"slideSorter")", 50, 60, 20000, 30000, ViewKind::SlideSorter},
      {R"(,"lastView":null,"viewState":{"zoom":75})", 75, 60, 20000, 30000, ViewKind::Normal},
  };
  // The cases show two rules. Values are clamped, not refused: zoom 5 becomes 10, 1000 becomes
  // 400, and restoredLeft 250000 becomes 100000. Absence depends on the member: a viewState
  // without a zoom clears it, so {} gives nullopt, but a missing or null sorterZoom or pane size
  // keeps the old value. Without a viewState, or with a null one, the zoom stays at 50 as well.
  for (const auto& c : cases) {
    auto document = prisk_core::doc::PriskDocument::create();
    auto& view = document.presentation.view;
    // Set to values that differ from one another and from the clamping limits, so a field that was
    // kept, clamped or mixed up with another shows in the result.
    view.zoom = 50;
    view.sorter_zoom = 60;
    view.restored_left = 20000;
    view.restored_top = 30000;
    Host host = fresh_host(std::move(document));
    (void)dispatch_with(host, R"({"type":"savePptx")" + c.fields + "}");
    // The view is read from the host after the save, since it is the stored document that has to
    // have taken the values.
    const auto& saved = host.document().presentation.view;
    EXPECT_EQ(saved.zoom, c.zoom) << c.fields;
    EXPECT_EQ(saved.sorter_zoom, c.sorter_zoom) << c.fields;
    EXPECT_EQ(saved.restored_left, c.restored_left) << c.fields;
    EXPECT_EQ(saved.restored_top, c.restored_top) << c.fields;
    EXPECT_EQ(saved.last_view, c.last_view) << c.fields;
    // Storing the view is not an edit: it neither advances the revision nor marks the document as
    // unsaved.
    EXPECT_EQ(host.revision(), 0u) << c.fields;
    EXPECT_FALSE(host.dirty()) << c.fields;
  }
}

TEST(Dispatch, OneBadPathQueryFailsTheWholeRequest) {
  const std::string good = R"({"kind":{"kind":"preset","value":"rect"},"w":10,"h":10})";
  // Apart from a missing member, the refusals cover values that are close to valid: an unknown
  // shape name, a preset without its value, a connector without its kind, bends of 256 and -1, a
  // fractional adjust value, and a width sent as a string, which is not converted.
  const std::vector<std::string> bad = {
      R"({"w":10,"h":10})",
      R"({"kind":{"kind":"preset","value":"rect"},"h":10})",
      R"({"kind":{"kind":"preset","value":"rect"},"w":10})",
      R"({"kind":{"kind":"polygon","value":"rect"},"w":10,"h":10})",
      R"({"kind":{"kind":"preset","value":"notAShape"},"w":10,"h":10})",
      R"({"kind":{"kind":"preset"},"w":10,"h":10})",
      R"({"kind":{"kind":"connector","value":{"bends":1}},"w":10,"h":10})",
      R"({"kind":{"kind":"connector","value":{"kind":"elbow","bends":256}},"w":10,"h":10})",
      R"({"kind":{"kind":"connector","value":{"kind":"elbow","bends":-1}},"w":10,"h":10})",
      R"({"kind":{"kind":"preset","value":"roundRect"},"w":10,"h":10,"adjust":{"adj":1.5}})",
      R"({"kind":{"kind":"preset","value":"rect"},"w":"10","h":10})",
  };
  Host host = fresh_host();
  // Shows first that the good query passes, even twice in one request, so a refusal below can be
  // blamed on the query placed between its copies.
  EXPECT_EQ(outcome_of(dispatch_with(host, R"({"type":"shapePaths","queries":[)" + good + "," + good + "]}")), "ok");
  for (const auto& query : bad) {
    // The bad query stands in the middle, so neither the good one before it nor the one after it
    // may lead to a partial answer.
    const std::string reply =
        dispatch_with(host, R"({"type":"shapePaths","queries":[)" + good + "," + query + "," + good + "]}");
    EXPECT_EQ(outcome_of(reply), "bad_request") << query << " -> " << reply;
  }
}

// A request of more queries than the limit is refused whole, naming the limit, so that a small
// request cannot ask for a reply of hundreds of megabytes; one at the limit is answered.
TEST(Dispatch, AShapePathsRequestPastTheLimitIsRefused) {
  const std::string query = R"({"kind":{"kind":"preset","value":"rect"},"w":10,"h":10})";
  Host host = fresh_host();
  // Runs the last allowed size and the first refused one, so moving the comparison by one in
  // either direction breaks one of the two.
  for (const std::size_t n : {prisk_core::dispatch::kMaxShapeQueries, prisk_core::dispatch::kMaxShapeQueries + 1}) {
    std::string queries;
    // The comma goes before each query but the first, which keeps the list valid JSON.
    for (std::size_t i = 0; i < n; ++i) queries += (i ? "," : "") + query;
    const std::string reply = dispatch_with(host, R"({"type":"shapePaths","queries":[)" + queries + "]}");
    if (n == prisk_core::dispatch::kMaxShapeQueries) {
      EXPECT_EQ(outcome_of(reply), "ok") << n;
    } else {
      // The numbers are spelled out, so a change of kMaxShapeQueries has to be followed in this
      // text too: 4096 is the limit and 4097 the count that was sent.
      EXPECT_EQ(reply, R"({"err":{"code":"bad_request","message":"a shapePaths request carries at most 4096 )"
                       R"(queries, not 4097"}})");
    }
  }
}

TEST(Dispatch, AConnectorQueryAnswersItsRouteAlone) {
  Host host = fresh_host();
  // A straight connector in a box of 100 by 50 runs from corner to corner, (0,0) to (100,50). Its
  // path is stroked but not filled, it offers no connection sites, and its text rectangle is the
  // whole box. The integers sent come back as floating-point numbers such as 100.0, and the
  // unknown member is ignored.
  EXPECT_EQ(
      dispatch_with(host, R"({"type":"shapePaths","queries":[{"kind":{"kind":"connector","value":{"kind":"straight"}},)"
                          R"("w":100,"h":50,"ignored":true}]})"),
      R"({"ok":{"type":"shapePaths","shapes":[{"paths":[{"fill":false,"stroke":true,"commands":[)"
      R"({"kind":"moveTo","x":0.0,"y":0.0},{"kind":"lineTo","x":100.0,"y":50.0}]}],"sites":[],)"
      R"("textRect":{"l":0.0,"t":0.0,"r":100.0,"b":50.0}}]}})");
}

// One host goes through the whole sequence, so the order matters: the saved file feeds the open
// and the peek, and the revisions expected later count the replacements made before them.
TEST(Dispatch, PptxFilesOpenSaveAndPeek) {
  Host host = fresh_host();
  const json::Value fresh = parsed(dispatch_with(host, R"({"type":"savePptx"})"));
  EXPECT_EQ(text_of(member(fresh, {"ok", "suggestedName"})), R"("Untitled.pptx")");
  // Refers into fresh and is used again for the peek, so fresh has to stay alive until then.
  const json::Value& file = member(fresh, {"ok", "bytesBase64"});
  ASSERT_TRUE(file.is_string());

  const json::Value opened =
      parsed(dispatch_with(host, R"({"type":"openPptx","bytesBase64":)" + text_of(file) + R"(,"name":"Deck.pptx"})"));
  EXPECT_EQ(text_of(member(opened, {"ok", "type"})), R"("opened")");
  EXPECT_TRUE(member(opened, {"ok", "warnings"}).is_array());
  // The open is the host's first change, since saving before it left the revision at 0. Unlike a
  // recovery, an opened file starts out not dirty.
  EXPECT_EQ(text_of(member(opened, {"ok", "envelope"})),
            R"({"revision":1,"patch":{"slidesOrder":null,"slides":[],"deletedSlides":[],"idMap":[],)"
            R"("slideSize":null,"info":null},"canUndo":false,"canRedo":false,"dirty":false})");
  // Kept as the full reply text, so the same check can be repeated after the peek and the failed
  // reads to show that they changed neither name nor revision nor dirty flag.
  const std::string state = R"({"ok":{"type":"documentState","dirty":false,"revision":1,"name":"Deck.pptx"}})";
  EXPECT_EQ(dispatch_with(host, R"({"type":"documentState"})"), state);
  // The name given to openPptx now replaces the Untitled fallback seen above. The command is sent
  // in its array form.
  EXPECT_EQ(text_of(member(parsed(dispatch_with(host, R"(["savePptx"])")), {"ok", "suggestedName"})), R"("Deck.pptx")");

  // A peek reads the file and leaves the window's document alone; so does a file that does not read.
  const json::Value peeked =
      parsed(dispatch_with(host, R"({"type":"peekPresentation","bytesBase64":)" + text_of(file) + "}"));
  EXPECT_EQ(text_of(member(peeked, {"ok", "type"})), R"("peeked")");
  EXPECT_TRUE(member(peeked, {"ok", "presentation", "slides"}).is_array());
  // The Base64 here is well formed, so the request reads and the failure comes from the file's
  // content: invalid_file and not bad_request.
  EXPECT_EQ(outcome_of(dispatch_with(host, R"({"type":"openPptx","bytesBase64":"UEsDBA==","name":"x.pptx"})")),
            "invalid_file");
  EXPECT_EQ(outcome_of(dispatch_with(host, R"({"type":"peekPresentation","bytesBase64":"UEsDBA=="})")), "invalid_file");
  EXPECT_EQ(dispatch_with(host, R"({"type":"documentState"})"), state);

  ASSERT_EQ(outcome_of(dispatch_with(host, R"({"type":"newPresentation"})")), "ok");
  // The revision goes from 1 to 2, which confirms that the peek and the two failed reads in
  // between did not count. The name is null again, so the next save suggests Untitled.pptx once
  // more.
  EXPECT_EQ(dispatch_with(host, R"({"type":"documentState"})"),
            R"({"ok":{"type":"documentState","dirty":false,"revision":2,"name":null}})");
  EXPECT_EQ(text_of(member(parsed(dispatch_with(host, R"({"type":"savePptx"})")), {"ok", "suggestedName"})),
            R"("Untitled.pptx")");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
