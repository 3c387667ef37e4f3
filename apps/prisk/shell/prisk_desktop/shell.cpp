#include "prisk_desktop/shell.hpp"

#include <webkit2/webkit2.h>

#include <exception>

#include "app_session/windows/labels.hpp"
#include "app_storage/connectors_shell/commands.hpp"
#include "app_storage/connectors_shell/storage_err.hpp"
#include "json/json.hpp"
#include "prisk_desktop/display_commands.hpp"
#include "prisk_desktop/file_work.hpp"
#include "prisk_desktop/main_thread.hpp"
#include "prisk_desktop/mobile.hpp"
#include "prisk_desktop/pdf.hpp"
#include "prisk_desktop/print_dialog.hpp"
#include "prisk_desktop/smoke_run.hpp"
#include "prisk_shell/command_handler.hpp"
#include "prisk_shell/displays.hpp"
#include "prisk_shell/file_commands.hpp"
#include "prisk_shell/media_address.hpp"
#include "velkora_mobile/plugin.hpp"

namespace app_prisk_lib {
namespace {

namespace cs = app_common::connectors_shell;

}  // namespace

webapp::Options page_options(const AppContext& ctx) {
  webapp::Options o;
  o.app_name = ctx.config.product_name;
  o.app_version = ctx.config.version.to_string();
  o.content_security_policy = ctx.config.security.csp.value_or("");
  o.assets = [&ctx](std::string_view path) -> std::optional<webapp::Asset> {
    auto served = ctx.assets.serve(path);
    if (!served) return std::nullopt;
    return webapp::Asset{std::move(served->bytes), std::string(served->content_type)};
  };
  o.allow = [&ctx](std::string_view command, std::string_view label) { return ctx.capabilities.check(command, label); };
  const Icon& icon = ctx.default_window_icon;
  o.icon_width = static_cast<int>(icon.width);
  o.icon_height = static_cast<int>(icon.height);
  o.icon_rgba.assign(icon.rgba.begin(), icon.rgba.end());
  return o;
}

Shell::Shell(const AppContext& context, ShellSettings settings)
    : context_(context), settings_(std::move(settings)), copies_(settings_.pictures) {
  webapp::Options o = page_options(context_);
  o.data_directory = settings_.web_data.string();
  o.application = settings_.application;
  o.init_scripts.emplace_back(velkora_mobile::kInitScript);
  // The page loads its document's media from "/media/{label}/{id}" (shared_assets below), may have
  // a file it opens held here for the engine ("hold", then "openPptx" with "heldFile"), and has
  // recovery snapshots of its document taken here ("recovery_put" with "fromDocument").
  o.init_scripts.emplace_back(
      R"(Object.defineProperty(window, "__VELKORA_MEDIA__", { value: true, configurable: false });)"
      R"(Object.defineProperty(window, "__VELKORA_HELD_FILES__", { value: true, configurable: false });)"
      R"(Object.defineProperty(window, "__VELKORA_SNAPSHOTS__", { value: true, configurable: false });)");
  // A document's media, lent from its window's store to that window's page (and its audience); a
  // picture past the limits as a smaller copy.
  o.shared_prefix = "/media/";
  o.shared_assets = [this](std::string_view path, std::string_view requester) -> std::optional<webapp::SharedAsset> {
    auto media = window_media(docs_, path, requester);
    if (media) media = copies_.drawn(*media);
    if (!media) return std::nullopt;
    auto held = std::make_shared<const core_model::media::Media>(std::move(*media));
    return webapp::SharedAsset{held, held->data.span(), held->content_type};
  };
  o.on_command = [this](webapp::Call call) { on_command(std::move(call)); };
  o.on_close_requested = [this](const std::string& label) { return desktop_->on_close_requested(label); };
  o.on_destroyed = [this](const std::string& label) { on_destroyed(label); };
  o.on_focus = [this](const std::string& label) { desktop_->on_focus(label); };
  o.on_page_load = [this](const std::string& label, webapp::PageLoad load) {
    if (settings_.smoke) smoke::on_page_load(*settings_.smoke, *app_, label, load);
  };
  o.on_drop = [this](const std::string& label, std::vector<std::string> paths) { desktop_->on_drop(label, paths); };
  app_ = std::make_unique<webapp::App>(std::move(o));
  std::optional<WindowConfig> definition;
  if (!context_.config.windows.empty()) definition = context_.config.windows.front();
  desktop_ = std::make_unique<windows::desktop::Desktop>(*app_, docs_, definition, settings_.exit);
}

Shell::~Shell() { closing_->store(true); }

void Shell::open_configured_windows() {
  for (const WindowConfig& def : context_.config.windows) {
    if (!def.create) continue;
    (void)app_->open_window(windows::desktop::window_spec(def, def.label));
  }
}

void Shell::setup(const std::filesystem::path& data_dir) {
  connectors_ = std::make_shared<const cs::ConnectorState>(data_dir, settings_.http, settings_.secrets);
  session_ = std::make_unique<SessionState>(data_dir);
  desktop_->start();
}

void Shell::offer(std::vector<std::filesystem::path> paths) { (void)desktop_->open(std::move(paths), std::nullopt); }

void Shell::menu_item(std::string_view id) {
  if (id == kQuitItem) return desktop_->quit();
  if (id == kNewWindowItem && !docs_.quitting()) desktop_->spawn_create({{}});
}

void Shell::on_command(webapp::Call call) {
  ShellState state{docs_, menu_, session_.get(), settings_.engine, settings_.smoke};
  Handling h = handle_command(state, call.command, call.args, call.label);
  if (auto* done = std::get_if<handling::Answered>(&h)) {
    if (done->answer) return call.reply.ok(*done->answer);
    return call.reply.err(done->answer.error());
  }
  if (std::holds_alternative<handling::Connector>(h)) return run_connector(std::move(call));
  if (auto* file = std::get_if<handling::FileWork>(&h)) return run_file_work(file->command, std::move(call));
  if (auto* service = std::get_if<handling::PdfService>(&h)) {
    if (service->command == Command::ExportPdf) return run_export_pdf(std::move(call));
    Answer answer = mobile::is_document_service(service->command)
                        ? mobile::unsupported_document(service->command, call.args)
                        : pdf::unsupported_pdf(call.command, call.args);
    return answer ? call.reply.ok(*answer) : call.reply.err(answer.error());
  }
  if (auto* shown = std::get_if<handling::Displays>(&h)) {
    if (shown->command == Command::ShowMonitors) return call.reply.ok(show_monitors());
    return call.reply.ok(json::Value(show_swap_displays(*app_, call.label)));
  }
  if (auto* report = std::get_if<handling::SmokeCheck>(&h))
    return run_smoke_report(std::move(report->report), std::move(call));
  if (std::holds_alternative<handling::PrintView>(h)) return print_view(std::move(call));
  new_window(std::move(call));
}

void Shell::run_connector(webapp::Call call) {
  if (!connectors_) return call.reply.err("state `ConnectorState` is not managed for command `" + call.command + "`");
  // The label is the one the web-view layer gave the call (the window that sent it).
  pool_.submit([state = connectors_, call = std::move(call)]() mutable {
    std::string text;
    try {
      auto result = cs::run_connector_command(call.command, *state, call.args, call.label);
      if (!result) text = R"({"err":)" + json::to_text(json::Value(not_found(call.command))) + "}";
      else if (*result) text = R"({"ok":)" + **result + "}";
      else text = R"({"err":)" + cs::failure_json(result->error()) + "}";
    } catch (const std::exception& e) {
      text = R"({"err":)" + cs::failure_json(cs::storage_err(e.what())) + "}";
    }
    on_main_thread([reply = std::move(call.reply), text = std::move(text)]() mutable { reply.send(text); });
  });
}

void Shell::run_file_work(Command command, webapp::Call call) {
  if (!session_) return call.reply.err("state `SessionState` is not managed for command `" + call.command + "`");
  MainThreadLink link{app_.get(), desktop_.get(), alive_, closing_};
  // The window's Doc stays alive for the task even when the window closes meanwhile.
  pool_.submit([command, link, session = session_.get(), doc = docs_.doc(call.label), given = settings_.dialogs,
                call = std::move(call)]() mutable {
    NativeDialogs native(link, call.label);
    DialogService& dialogs = given ? *given : native;
    FileServices services{
        dialogs, *session, *doc,
        [&](const std::filesystem::path& path) { return open_here_from_worker(link, call.label, path); },
        documents_folder()};
    Answer answer = json::Value(nullptr);
    try {
      answer = run_file_command(command, call.args, services);
    } catch (const std::exception& e) {
      answer = std::unexpected(FileError::dialog_failed(e.what()).to_json());
    }
    on_main_thread([reply = std::move(call.reply), answer = std::move(answer)]() mutable {
      if (answer) reply.ok(*answer);
      else reply.err(answer.error());
    });
  });
}

void Shell::run_export_pdf(webapp::Call call) {
  MainThreadLink link{app_.get(), desktop_.get(), alive_, closing_};
  pool_.submit([link, given = settings_.dialogs, doc = docs_.doc(call.label), call = std::move(call)]() mutable {
    NativeDialogs native(link, call.label);
    DialogService& dialogs = given ? *given : native;
    // Asked on the main thread, where the window may be gone by then.
    auto view = [link, label = call.label]() -> WebKitWebView* {
      if (link.alive.expired()) return nullptr;
      webapp::Window* w = link.app->window(label);
      return w ? w->view() : nullptr;
    };
    Answer answer = json::Value(nullptr);
    try {
      answer = pdf::export_pdf(call.args, dialogs, view, start_folder(doc->binding.current(), documents_folder()));
    } catch (const std::exception& e) {
      answer = std::unexpected(FileError::dialog_failed(e.what()).to_json());
    }
    on_main_thread([reply = std::move(call.reply), answer = std::move(answer)]() mutable {
      if (answer) reply.ok(*answer);
      else reply.err(answer.error());
    });
  });
}

void Shell::new_window(webapp::Call call) {
  on_main_thread([this, alive = std::weak_ptr<bool>(alive_), reply = std::move(call.reply)]() mutable {
    if (alive.expired()) return;
    auto built = desktop_->create({});
    if (built) reply.ok(nullptr);
    else reply.err(built.error());
  });
}

void Shell::run_smoke_report(smoke::Report report, webapp::Call call) {
  if (!session_) return call.reply.err("state `SessionState` is not managed for command `" + call.command + "`");
  MainThreadLink link{app_.get(), desktop_.get(), alive_, closing_};
  pool_.submit([link, smoke = settings_.smoke, docs = &docs_, session = session_.get(),
                current = windows::CurrentDoc::of(docs_, call.label), report = std::move(report),
                call = std::move(call)]() mutable {
    smoke::run_report(*smoke, link, *docs, *session, current, std::move(report));
    on_main_thread([reply = std::move(call.reply)]() mutable { reply.ok(nullptr); });
  });
}

// The desktop's print dialog, on a later turn of the main loop: the call is answered first.
void Shell::print_view(webapp::Call call) {
  webapp::Window* w = app_->window(call.label);
  if (!w || !w->view()) return call.reply.err("no window labelled " + call.label);
  auto paper = pdf::print_paper(call.args);
  if (!paper) return call.reply.err(std::move(paper.error()));
  std::optional<std::filesystem::path> deck;
  if (auto doc = docs_.get(call.label)) deck = doc->binding.current();
  on_main_thread([alive = std::weak_ptr<bool>(alive_), app = app_.get(), label = call.label, paper = *paper,
                  deck = std::move(deck), folder = documents_folder()] {
    if (alive.expired()) return;
    webapp::Window* window = app->window(label);
    if (window && window->view()) run_print_dialog(window->view(), window->gtk_window(), paper, deck, folder);
  });
  call.reply.ok(nullptr);
}

void Shell::on_destroyed(const std::string& label) {
  desktop_->on_destroyed(label);
  constexpr std::string_view audience_prefix = "audience-";
  if (label == "audience") app_->emit_to("main", windows::desktop::kAudienceClosedEvent, nullptr);
  if (label.starts_with(audience_prefix))
    app_->emit_to(label.substr(audience_prefix.size()), windows::desktop::kAudienceClosedEvent, nullptr);
  if (!app_common::windows::is_document_label(label)) return;
  if (webapp::Window* audience = app_->window(displays::audience_label(label))) audience->request_close();
}

}  // namespace app_prisk_lib
