/*
 * Reads, stores and deletes one secret per id as an item of the desktop Secret Service, through
 * libsecret's blocking calls. Reading, storing and deleting take the same path: the id is checked,
 * a Session is opened, and its find looks the item up before anything is touched. GLib and
 * libsecret results are held by unique_ptrs with the matching release function, so an early return
 * frees them too. Between calls only the constant schema stays alive.
 */
#include "app_storage/connectors_shell/desktop_secrets.hpp"

#include <libsecret/secret.h>

#include <memory>
#include <string>

#include "app_storage/connectors_shell/storage_err.hpp"
#include "base/quoted.hpp"
#include "base/try.hpp"

namespace app_common::connectors_shell {

using connector::ConnectorError;

namespace {

// Items are matched by their attributes only (no schema name), so items that another client
// stored under the same attributes are found too.
const SecretSchema& schema() {
  // Built once on first use; C++ makes this initialization thread-safe, which matters because the
  // store is called from several threads.
  static const SecretSchema s = [] {
    SecretSchema out{};
    out.name = "org.velkora.Connection";
    out.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    const char* names[] = {"service", "username", "target", "application"};
    // The four names fill the first slots. The rest stay zeroed by the value initialization above,
    // and a null name is where libsecret ends the list.
    for (std::size_t i = 0; i < std::size(names); ++i) out.attributes[i] = {names[i], SECRET_SCHEMA_ATTRIBUTE_STRING};
    return out;
  }();
  return s;
}

struct GErrorFree {
  void operator()(GError* e) const { g_error_free(e); }
};
struct ObjectUnref {
  void operator()(gpointer o) const { g_object_unref(o); }
};
struct TableUnref {
  void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
struct ValueUnref {
  void operator()(SecretValue* v) const { secret_value_unref(v); }
};
// Frees the list nodes and drops the reference held on each item, so a pointer taken from
// items->data is valid only while its Items lives.
struct ItemsFree {
  void operator()(GList* l) const { g_list_free_full(l, g_object_unref); }
};
using Items = std::unique_ptr<GList, ItemsFree>;

// Takes ownership of the error and copies its message before freeing it. The fallback covers a
// null error or one without a message.
ConnectorError failure(GError* error, std::string_view fallback) {
  std::unique_ptr<GError, GErrorFree> owned(error);
  return storage_err(owned && owned->message ? std::string(owned->message) : std::string(fallback));
}

// One entry's attributes; the texts are borrowed from the caller.
std::unique_ptr<GHashTable, TableUnref> attributes(const std::string& id, bool with_application) {
  // A table made without destroy functions neither copies nor frees its texts, so the id string
  // must outlive the table.
  std::unique_ptr<GHashTable, TableUnref> t(g_hash_table_new(g_str_hash, g_str_equal));
  // data() can serve as a C string here because the constant views a whole string literal, which
  // ends in NUL.
  g_hash_table_insert(t.get(), const_cast<char*>("service"), const_cast<char*>(kSecretService.data()));
  g_hash_table_insert(t.get(), const_cast<char*>("username"), const_cast<char*>(id.c_str()));
  g_hash_table_insert(t.get(), const_cast<char*>("target"), const_cast<char*>("default"));
  // Left out when searching, since an item that lacks this attribute would otherwise not match.
  if (with_application)
    g_hash_table_insert(t.get(), const_cast<char*>("application"), const_cast<char*>(kSecretApplication.data()));
  return t;
}

// An open connection to the Secret Service for one operation.
class Session {
 public:
  static std::expected<Session, ConnectorError> open() {
    GError* error = nullptr;
    SecretService* s =
        secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (!s) return std::unexpected(failure(error, "the secret service is not available"));
    return Session(s);
  }
  SecretService* get() const { return service_.get(); }

  // The one item of the id (unlocked, with its secret when `load` is set), or none; several
  // matching items are refused rather than one picked at random.
  std::expected<Items, ConnectorError> find(const std::string& id, bool load) const {
    GError* error = nullptr;
    // SECRET_SEARCH_ALL makes a second match visible; without it the search returns at most one
    // item and the duplicate check below could not work. Unlocking may prompt the user.
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK |
                                                      (load ? SECRET_SEARCH_LOAD_SECRETS : SECRET_SEARCH_NONE));
    Items items(secret_service_search_sync(get(), &schema(), attributes(id, false).get(), flags, nullptr, &error));
    // A null list means either no match or a failure, so the error pointer decides and not the
    // list.
    if (error) return std::unexpected(failure(error, "secret search failed"));
    if (items && items->next)
      return std::unexpected(storage_err("several secret-store items match the id " + base::quoted(id)));
    return items;
  }

 private:
  explicit Session(SecretService* s) : service_(s) {}
  std::unique_ptr<SecretService, ObjectUnref> service_;
};

}  // namespace

std::expected<std::optional<std::string>, ConnectorError> DesktopSecrets::get(std::string_view id) const {
  TRY(check_secret_id(id));
  // A string_view need not end in NUL, but the attribute table hands the id to libsecret as a C
  // string and borrows it, so this copy has to live through the search.
  const std::string key(id);
  const Session session = TRY(Session::open());
  const Items items = TRY(session.find(key, true));
  if (!items) return std::nullopt;
  std::unique_ptr<SecretValue, ValueUnref> value(secret_item_get_secret(static_cast<SecretItem*>(items->data)));
  // An item that was found but came without its secret, for instance because it stayed locked, is
  // an error; returning none would claim that no entry exists.
  if (!value) return std::unexpected(storage_err("the secret of " + base::quoted(id) + " could not be loaded"));
  // The text belongs to the value object, so the return copies it before that object is released.
  const gchar* text = secret_value_get_text(value.get());
  if (!text) return std::unexpected(storage_err("the secret of " + base::quoted(id) + " is not UTF-8 text"));
  return std::string(text);
}

std::expected<void, ConnectorError> DesktopSecrets::set(std::string_view id, std::string_view secret) const {
  TRY(check_secret_id(id));
  const std::string key(id);
  const Session session = TRY(Session::open());
  // The old secret is not loaded, as only the item itself is needed to overwrite it.
  const Items items = TRY(session.find(key, false));
  std::unique_ptr<SecretValue, ValueUnref> value(
      secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
  GError* error = nullptr;
  // Changing the found item in place keeps its attributes and label, and avoids a second match
  // that find would refuse from then on.
  if (items) {
    if (!secret_item_set_secret_sync(static_cast<SecretItem*>(items->data), value.get(), nullptr, &error))
      return std::unexpected(failure(error, "storing the secret failed"));
    return {};
  }
  // The id "nas-1" gives the label "nas-1 (Velkora connections, velkora-prisk)". The lookup does
  // not use it.
  const std::string label = key + " (" + std::string(kSecretService) + ", " + std::string(kSecretApplication) + ")";
  if (!secret_service_store_sync(session.get(), &schema(), attributes(key, true).get(), SECRET_COLLECTION_DEFAULT,
                                 label.c_str(), value.get(), nullptr, &error))
    return std::unexpected(failure(error, "storing the secret failed"));
  return {};
}

std::expected<void, ConnectorError> DesktopSecrets::remove(std::string_view id) const {
  TRY(check_secret_id(id));
  const std::string key(id);
  const Session session = TRY(Session::open());
  const Items items = TRY(session.find(key, false));
  if (!items) return {};
  GError* error = nullptr;
  if (!secret_item_delete_sync(static_cast<SecretItem*>(items->data), nullptr, &error))
    return std::unexpected(failure(error, "deleting the secret failed"));
  return {};
}

}  // namespace app_common::connectors_shell
