#include "platform/core/Prefs.h"

#include <sqlite3.h>

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace eng::Prefs {
namespace {

enum Kind { kInt = 1, kFloat = 2, kText = 3 };

struct Store {
  sqlite3* db = nullptr;
  std::filesystem::path file;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* del = nullptr;
  std::map<int, WriteObserver> observers;
  int nextObserver = 1;
  int batchDepth = 0;
  bool batchOpen = false;  // the outermost batch began a transaction
};

Store& S() {
  static Store s;
  return s;
}

bool Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
  Log::Error("settings store: {}", err ? err : "error");
  sqlite3_free(err);
  return false;
}

Store& Ready() {
  Store& s = S();
  if (!s.db) Open(Paths::PersistentDir() / "prefs.db");
  return s;
}

void Notify(const std::string& key) {
  Store& s = S();
  if (s.observers.empty()) return;
  auto copy = s.observers;
  for (auto& [id, o] : copy) o(key);
}

template <class Bind>
void Put(const std::string& key, Kind kind, Bind bind) {
  Store& s = Ready();
  if (!s.put) return;
  sqlite3_reset(s.put);
  sqlite3_bind_text(s.put, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(s.put, 2, kind);
  bind(s.put, 3);
  if (sqlite3_step(s.put) != SQLITE_DONE) Log::Error("settings store: could not write '{}': {}", key, sqlite3_errmsg(s.db));
  sqlite3_reset(s.put);
  Notify(key);
}

// Runs the lookup; `read` sees the row when the key exists with the wanted kind.
template <class Read>
bool Get(const std::string& key, Kind want, Read read) {
  Store& s = Ready();
  if (!s.get) return false;
  sqlite3_reset(s.get);
  sqlite3_bind_text(s.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  bool found = false;
  if (sqlite3_step(s.get) == SQLITE_ROW) {
    const int kind = sqlite3_column_int(s.get, 0);
    if (kind == want) {
      read(s.get, 1);
      found = true;
    } else {
      static const char* const names[] = {"?", "an integer", "a float", "a text"};
      Log::Warning("settings store: '{}' holds {}, not {}; read as absent", key, names[kind >= 1 && kind <= 3 ? kind : 0],
                   names[want]);
    }
  }
  sqlite3_reset(s.get);
  return found;
}

}  // namespace

bool Open(const std::filesystem::path& file) {
  Close();
  Store& s = S();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (sqlite3_open(file.c_str(), &s.db) != SQLITE_OK) {
    Log::Error("settings store: cannot open {}: {}", file.string(), s.db ? sqlite3_errmsg(s.db) : "error");
    sqlite3_close(s.db);
    s.db = nullptr;
    return false;
  }
  s.file = file;
  sqlite3_busy_timeout(s.db, 2000);
  Exec(s.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
  if (!Exec(s.db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")) return false;
  sqlite3_prepare_v2(s.db, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET kind = ?2, value = ?3", -1, &s.put, nullptr);
  sqlite3_prepare_v2(s.db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &s.get, nullptr);
  sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &s.del, nullptr);
  return true;
}

void Close() {
  Store& s = S();
  if (!s.db) return;
  sqlite3_finalize(s.put);
  sqlite3_finalize(s.get);
  sqlite3_finalize(s.del);
  s.put = s.get = s.del = nullptr;
  if (s.batchOpen) Exec(s.db, "COMMIT");
  s.batchOpen = false;
  sqlite3_close(s.db);
  s.db = nullptr;
}

const std::filesystem::path& File() { return Ready().file; }

void SetInt(const std::string& key, int64_t v) {
  Put(key, kInt, [v](sqlite3_stmt* st, int i) { sqlite3_bind_int64(st, i, v); });
}
void SetFloat(const std::string& key, double v) {
  Put(key, kFloat, [v](sqlite3_stmt* st, int i) { sqlite3_bind_double(st, i, v); });
}
void SetString(const std::string& key, const std::string& v) {
  Put(key, kText, [&v](sqlite3_stmt* st, int i) {
    sqlite3_bind_text(st, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  });
}

int64_t GetInt(const std::string& key, int64_t fallback) {
  int64_t out = fallback;
  Get(key, kInt, [&](sqlite3_stmt* st, int i) { out = sqlite3_column_int64(st, i); });
  return out;
}
double GetFloat(const std::string& key, double fallback) {
  double out = fallback;
  Get(key, kFloat, [&](sqlite3_stmt* st, int i) { out = sqlite3_column_double(st, i); });
  return out;
}
std::string GetString(const std::string& key, const std::string& fallback) {
  std::string out = fallback;
  Get(key, kText, [&](sqlite3_stmt* st, int i) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    out.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
  });
  return out;
}

bool HasKey(const std::string& key) {
  Store& s = Ready();
  if (!s.get) return false;
  sqlite3_reset(s.get);
  sqlite3_bind_text(s.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const bool found = sqlite3_step(s.get) == SQLITE_ROW;
  sqlite3_reset(s.get);
  return found;
}

void DeleteKey(const std::string& key) {
  Store& s = Ready();
  if (!s.del) return;
  sqlite3_reset(s.del);
  sqlite3_bind_text(s.del, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_step(s.del);
  sqlite3_reset(s.del);
  Notify(key);
}

void DeleteAll() {
  Store& s = Ready();
  if (s.db) Exec(s.db, "DELETE FROM prefs");
}

Batch::Batch() {
  Store& s = Ready();
  if (s.batchDepth++ == 0 && s.db) s.batchOpen = Exec(s.db, "BEGIN IMMEDIATE");
}

Batch::~Batch() {
  Store& s = S();
  if (--s.batchDepth > 0 || !s.batchOpen) return;
  s.batchOpen = false;
  if (s.db) Exec(s.db, "COMMIT");
}

int AddWriteObserver(WriteObserver observer) {
  Store& s = S();
  s.observers[s.nextObserver] = std::move(observer);
  return s.nextObserver++;
}

void RemoveWriteObserver(int id) { S().observers.erase(id); }

}  // namespace eng::Prefs
