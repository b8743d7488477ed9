/*
 * Loads SQLite at run time and hands out a table of its functions. The first call to Sqlite or
 * SqliteLoadError opens the library and looks up each function; the outcome, good or bad, is held
 * in one static that later calls share. A failed load is therefore not tried again in the same
 * run.
 */
#include "records/sqlite_library.h"

#include <dlfcn.h>

namespace orvanta {

namespace {

// The library's soname, as the package that provides it installs it.
constexpr const char* kSoname = "libsqlite3.so.0";

struct Loaded {
  SqliteLibrary library{};
  bool ok = false;
  std::string error;
};

// Looks up one function and stores it with the type of the table's field. A text already in error
// is kept, so later misses do not replace it.
template <typename F>
bool Find(void* handle, const char* name, F* function, std::string* error) {
  *function = reinterpret_cast<F>(dlsym(handle, name));
  if (*function == nullptr && error->empty()) {
    *error = std::string(kSoname) + " has no " + name;
  }
  return *function != nullptr;
}

Loaded Load() {
  Loaded loaded;
  // RTLD_NOW makes an unresolved function fail the load here instead of a later call; RTLD_LOCAL
  // keeps the library's names out of later libraries' lookups.
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    loaded.error = reason != nullptr ? reason : std::string("cannot load ") + kSoname;
    return loaded;
  }
  SqliteLibrary& l = loaded.library;
  std::string& e = loaded.error;
  // Every lookup runs, so that the first missing name is the one reported.
  bool ok = true;
  ok &= Find(handle, "sqlite3_open_v2", &l.open_v2, &e);
  ok &= Find(handle, "sqlite3_extended_result_codes", &l.extended_result_codes, &e);
  ok &= Find(handle, "sqlite3_close_v2", &l.close_v2, &e);
  ok &= Find(handle, "sqlite3_exec", &l.exec, &e);
  ok &= Find(handle, "sqlite3_errmsg", &l.errmsg, &e);
  ok &= Find(handle, "sqlite3_last_insert_rowid", &l.last_insert_rowid, &e);
  ok &= Find(handle, "sqlite3_get_autocommit", &l.get_autocommit, &e);
  ok &= Find(handle, "sqlite3_busy_timeout", &l.busy_timeout, &e);
  ok &= Find(handle, "sqlite3_prepare_v3", &l.prepare_v3, &e);
  ok &= Find(handle, "sqlite3_finalize", &l.finalize, &e);
  ok &= Find(handle, "sqlite3_bind_int64", &l.bind_int64, &e);
  ok &= Find(handle, "sqlite3_bind_double", &l.bind_double, &e);
  ok &= Find(handle, "sqlite3_bind_text", &l.bind_text, &e);
  ok &= Find(handle, "sqlite3_step", &l.step, &e);
  ok &= Find(handle, "sqlite3_reset", &l.reset, &e);
  ok &= Find(handle, "sqlite3_clear_bindings", &l.clear_bindings, &e);
  ok &= Find(handle, "sqlite3_column_int64", &l.column_int64, &e);
  ok &= Find(handle, "sqlite3_column_double", &l.column_double, &e);
  ok &= Find(handle, "sqlite3_column_text", &l.column_text, &e);
  ok &= Find(handle, "sqlite3_column_type", &l.column_type, &e);
  // The library stays loaded for the rest of the run either way.
  loaded.ok = ok;
  return loaded;
}

// The local static is initialised once, even when several threads arrive together.
const Loaded& TheLibrary() {
  static const Loaded loaded = Load();
  return loaded;
}

}  // namespace

// A table with a missing function is withheld whole, so one test for nullptr covers every entry.
const SqliteLibrary* Sqlite() {
  const Loaded& loaded = TheLibrary();
  return loaded.ok ? &loaded.library : nullptr;
}

const std::string& SqliteLoadError() { return TheLibrary().error; }

}  // namespace orvanta
