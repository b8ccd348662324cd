/*
 * Keeps typed values under text keys in one SQLite connection, held in a single static Store. Open
 * picks the connection: the file itself when it passes the checks in OpenForKeeping, else a
 * database in memory. Setters go through Put and getters through Get, both on prepared statements
 * that last until Close; a damaged value met by Get is moved away by SetAside. Put and DeleteKey
 * end in Notify, which tells the observers or leaves the kept signal to the outermost Batch.
 * Calling Open first is optional, as Ready opens the default file.
 */
#include "platform/core/Prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#ifdef __EMSCRIPTEN__
#include "platform/core/WebStore.h"
#endif
#include "platform/core/WalCheckpointer.h"

namespace eng::Prefs {
namespace {

// These numbers are stored in the kind column and match Entry::Kind, which Entries casts to.
// Renumbering them would make existing rows read as another kind.
enum Kind { kInt = 1, kFloat = 2, kText = 3 };

struct Store {
  sqlite3* db = nullptr;
  std::filesystem::path file;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* del = nullptr;
  std::map<int, WriteObserver> observers;
  int nextObserver = 1;
  // Counts the living Batch objects, whether or not a transaction could be begun for them;
  // batchOpen holds that.
  int batchDepth = 0;
  bool batchOpen = false;  // the outermost batch began a transaction
  std::string problem;     // why the file cannot be kept; empty when it is
  std::function<void()> kept;
  bool keptPending = false;                       // writes made in the open batch
  std::unique_ptr<WalCheckpointer> checkpointer;  // none on a memory copy
};

// The log is copied back into the file away from the game's frames once it holds this many pages
// (SQLite itself would do it inside the commit that crosses its own 1000).
constexpr int kCheckpointPages = 500;
// Builds without threads copy at idle moments (the browser build keeps a rollback journal, with
// no log to copy, as long as it does).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
bool g_idleCheckpoints = true;
#else
bool g_idleCheckpoints = false;
#endif

Store& S() {
  static Store s;
  return s;
}

// Ranges outlive the store: they belong to the keys, not to one file.
std::map<std::string, std::pair<int64_t, int64_t>>& Ranges() {
  static std::map<std::string, std::pair<int64_t, int64_t>> ranges;
  return ranges;
}

#ifdef __EMSCRIPTEN__
// The browser's files live in memory (copied to IndexedDB after each commit): no shared memory
// for a write-ahead log, so a rollback journal.
constexpr const char* kJournal = "PRAGMA journal_mode=TRUNCATE; PRAGMA synchronous=NORMAL;";
constexpr bool kLogToCopy = false;
#else
constexpr const char* kJournal = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
constexpr bool kLogToCopy = true;
#endif

constexpr int kKeptDamaged = 50;  // the newest damaged values kept aside
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS damaged (key TEXT NOT NULL, kind INTEGER, value, reason TEXT NOT NULL, time INTEGER "
    "NOT NULL);";

// Runs `sql`; the error text, or empty on success.
std::string Try(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return {};
  std::string why = err ? err : sqlite3_errmsg(db);
  sqlite3_free(err);
  return why;
}

bool Exec(sqlite3* db, const char* sql) {
  const std::string why = Try(db, sql);
  if (why.empty()) return true;
  Log::Error("settings store: {}", why);
  return false;
}

// Opens the default file whenever no connection exists, so a read or write after Close opens it
// again. Code that must not cause this uses S() instead.
Store& Ready() {
  Store& s = S();
  if (!s.db) Open(Paths::PersistentDir() / "prefs.db");
  return s;
}

std::atomic<long> g_writes{0};

void Notify(const std::string& key) {
  g_writes.fetch_add(1, std::memory_order_relaxed);
  Store& s = S();
  // Outside a batch the write stands alone and is reported at once; inside one it is only marked,
  // because nothing is kept until the outermost batch commits.
  if (s.kept) {
    if (s.batchDepth == 0)
      s.kept();
    else
      s.keptPending = true;
  }
  if (s.observers.empty()) return;
  // An observer may add or remove observers while it runs; looping over a copy keeps the iteration
  // valid.
  auto copy = s.observers;
  for (auto& [id, o] : copy) o(key);
}

// Writes one row; `bind` fills parameter 3, the only part that differs between the setters.
template <class Bind>
void Put(const std::string& key, Kind kind, Bind bind) {
  Store& s = Ready();
  if (!s.put) return;
  // SQLite refuses new bindings on a statement that is still in the middle of a run, so it is
  // reset first.
  sqlite3_reset(s.put);
  sqlite3_bind_text(s.put, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(s.put, 2, kind);
  bind(s.put, 3);
  if (sqlite3_step(s.put) != SQLITE_DONE)
    Log::Error("settings store: could not write '{}': {}", key, sqlite3_errmsg(s.db));
  sqlite3_reset(s.put);
  Notify(key);
}

const char* TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a float";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "bytes";
    default: return "nothing";
  }
}

// What is wrong with the stored value in column `i` of a row of kind `want`; empty when sound.
std::string Damage(const std::string& key, Kind want, sqlite3_stmt* st, int i) {
  // The type is taken before any value is read, because reading a column as another type may
  // convert it and hide the mismatch. An integer passes under the float kind, since it converts to
  // a double.
  const int type = sqlite3_column_type(st, i);
  const bool typeFits = want == kInt     ? type == SQLITE_INTEGER
                        : want == kFloat ? (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
                                         : type == SQLITE_TEXT;
  static const char* const kinds[] = {"?", "integer", "float", "text"};
  if (!typeFits) return std::string("holds ") + TypeName(type) + " under the kind " + kinds[want];
  if (want == kText) {
    const size_t bytes = static_cast<size_t>(sqlite3_column_bytes(st, i));
    // The cap itself is allowed: a text of 1048576 bytes is sound, one of 1048577 is damaged.
    if (bytes > kMaxTextBytes)
      return "holds a text of " + std::to_string(bytes) + " bytes, over the cap of " + std::to_string(kMaxTextBytes);
  }
  if (want == kInt) {
    auto r = Ranges().find(key);
    const int64_t v = sqlite3_column_int64(st, i);
    // Both bounds are inclusive: with a range of 0 to 10, a stored 10 is sound and a stored 12
    // gives "holds 12, outside 0 to 10".
    if (r != Ranges().end() && (v < r->second.first || v > r->second.second))
      return "holds " + std::to_string(v) + ", outside " + std::to_string(r->second.first) + " to " +
             std::to_string(r->second.second);
  }
  return {};
}

// Runs the lookup; `read` sees the row when the key exists with the wanted kind and a sound value.
template <class Read>
bool Get(const std::string& key, Kind want, Read read) {
  // False leaves the caller's fallback in place. The two bad cases differ: a row of another kind
  // stays where it is, while a damaged value leaves the table through SetAside.
  Store& s = Ready();
  if (!s.get) return false;
  sqlite3_reset(s.get);
  sqlite3_bind_text(s.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  bool found = false;
  std::string damage;
  if (sqlite3_step(s.get) == SQLITE_ROW) {
    const int kind = sqlite3_column_int(s.get, 0);
    if (kind == want) {
      damage = Damage(key, want, s.get, 1);
      if (damage.empty()) read(s.get, 1);
      found = damage.empty();
    } else {
      static const char* const names[] = {"?", "an integer", "a float", "a text"};
      Log::Warning("settings store: '{}' holds {}, not {}; read as absent", key,
                   names[kind >= 1 && kind <= 3 ? kind : 0], names[want]);
    }
  }
  // Ends the read before SetAside deletes the same row. Column data is gone after this, so `read`
  // and Damage have to run earlier.
  sqlite3_reset(s.get);
  if (!damage.empty()) {
    Log::Warning("settings store: '{}' {}; read as absent and kept in \"damaged\"", key, damage);
    SetAside(key, damage);
  }
  return found;
}

// "ok" from SQLite's own check of the file, else its first complaint.
std::string CheckSound(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
  std::string why;
  // A sound file answers with the row "ok", which becomes the empty string here: empty is what the
  // callers take as success.
  if (sqlite3_step(st) != SQLITE_ROW) {
    why = sqlite3_errmsg(db);
  } else {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!t || std::string(t) != "ok") why = std::string("the file is damaged: ") + (t ? t : "?");
  }
  sqlite3_finalize(st);
  return why;
}

// A table "prefs" made by something else is not ours to write into.
std::string CheckSchema(sqlite3* db) {
  // CREATE TABLE IF NOT EXISTS accepts an existing table whatever its columns. Preparing these
  // queries is enough to prove the columns exist, so they are never run.
  for (const char* sql :
       {"SELECT key, kind, value FROM prefs LIMIT 0", "SELECT key, kind, value, reason, time FROM damaged LIMIT 0"}) {
    sqlite3_stmt* st = nullptr;
    const bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    if (!ok) return std::string("it holds tables of another program (") + sqlite3_errmsg(db) + ")";
  }
  return {};
}

// A store in memory for a session whose file cannot be kept: a copy of the save when the file
// can still be read (through a copy of its files elsewhere, so the file itself is not touched),
// else empty. `copied` tells which.
sqlite3* OpenMemoryCopy(const std::filesystem::path& file, bool& copied) {
  namespace fs = std::filesystem;
  sqlite3* mem = nullptr;
  sqlite3_open(":memory:", &mem);
  copied = false;
  std::error_code ec;
  // The process id keeps two running copies of the program out of each other's folder.
  const fs::path tmp = fs::temp_directory_path(ec) / ("ff_prefs_read_" + std::to_string(::getpid()));
  if (fs::exists(file, ec) && fs::create_directories(tmp, ec)) {
    // The "-wal" file holds commits not yet copied into the main file, so without it the newest
    // writes would be lost. SQLite finds it by name, hence "prefs.db-wal" beside "prefs.db".
    for (const char* ext : {"", "-wal"})
      if (fs::exists(file.string() + ext, ec))
        fs::copy_file(file.string() + ext, tmp / ("prefs.db" + std::string(ext)), ec);
    sqlite3* src = nullptr;
    if (sqlite3_open_v2((tmp / "prefs.db").c_str(), &src, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        CheckSound(src).empty() && CheckSchema(src).empty()) {
      sqlite3_backup* b = sqlite3_backup_init(mem, "main", src, "main");
      // -1 copies all pages in one step; anything but SQLITE_DONE counts as not copied.
      copied = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
      sqlite3_backup_finish(b);
    }
    sqlite3_close(src);
    fs::remove_all(tmp, ec);
  }
  // A failed backup may have left tables behind; dropping them makes the schema below start empty.
  // After a good copy the schema statement changes nothing.
  if (!copied) Try(mem, "DROP TABLE IF EXISTS prefs; DROP TABLE IF EXISTS damaged;");
  Try(mem, kSchema);
  return mem;
}

// Opens `file` for keeping: it must be a sound settings store in a writable folder. On failure
// the file is left as it was and `why` says what is wrong.
sqlite3* OpenForKeeping(const std::filesystem::path& file, std::string& why) {
  // A bare file name has no parent path and means the current folder.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
#ifdef __EMSCRIPTEN__
  why = WebStore::OwnerProblem();
  if (!why.empty()) return nullptr;
#endif
  // SQLite creates its journal or log beside the database, so a writable file alone is not enough.
  // Testing this before the open also means no new file is made on failure.
  if (::access(folder.c_str(), W_OK) != 0) {
    why = "the folder " + folder.string() + " is not writable";
    return nullptr;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : "out of memory";
    // A failed open usually still returns a handle, which must be closed; it is null only when
    // memory ran out, and closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  // Each step below runs only while `why` is empty, so the first failure is the one reported.
  why = Try(db, kJournal);
  if (why.empty()) why = CheckSound(db);
  if (why.empty() && sqlite3_db_readonly(db, "main") == 1) why = "the file is read-only";
  // Takes the write lock now, so a file that cannot be written shows itself here and not at the
  // first setting.
  if (why.empty()) why = Try(db, "BEGIN IMMEDIATE");
  if (why.empty()) {
    why = Try(db, kSchema);
    if (why.empty()) why = CheckSchema(db);
    if (why.empty()) why = Try(db, "COMMIT");
  }
  if (why.empty()) {
#ifdef __EMSCRIPTEN__
    // Returning 0 lets the commit go ahead; another value would turn it into a rollback. The hook
    // is set after the schema's commit, so it sees later commits only.
    sqlite3_commit_hook(
        db,
        [](void*) {
          WebStore::Committed();
          return 0;
        },
        nullptr);
#endif
    return db;
  }
  // Closing rolls back a transaction left open by a failed schema step, so tables created in it do
  // not stay in the file.
  sqlite3_close(db);
  return nullptr;
}

}  // namespace

// Replaces the current store. Even when it returns false a database in memory is in place, so the
// getters and setters go on working.
bool Open(const std::filesystem::path& file) {
  Close();
  Store& s = S();
  std::error_code ec;
  // An error here needs no handling: OpenForKeeping then finds the folder not writable and reports
  // it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  s.file = file;
  s.problem.clear();
  std::string why;
  s.db = OpenForKeeping(file, why);
  if (!s.db) {
    bool copied = false;
    s.db = OpenMemoryCopy(file, copied);
    s.problem = file.string() + ": " + why;
    Log::Error("settings store: progress can't be saved: {}; {}", s.problem,
               copied ? "playing on from the save as it was read" : "playing on defaults");
  }
  // A memory copy and a rollback journal have no log to copy back. The mode is fixed here, which
  // is why UseIdleCheckpoints waits for the next Open.
  if (s.problem.empty() && kLogToCopy)
    s.checkpointer = std::make_unique<WalCheckpointer>(
        s.db, file, kCheckpointPages,
        g_idleCheckpoints ? WalCheckpointer::Mode::kIdle : WalCheckpointer::Mode::kThread);
  // Inserts or overwrites in one statement. The kind is replaced along with the value, so a key
  // may change from an integer to a text.
  sqlite3_prepare_v2(s.db,
                     "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = ?2, value = ?3",
                     -1, &s.put, nullptr);
  sqlite3_prepare_v2(s.db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &s.get, nullptr);
  sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &s.del, nullptr);
  return s.problem.empty();
}

// The order matters: sqlite3_close refuses while prepared statements exist, an open batch is
// committed so its writes are kept, and the checkpointer goes before the connection it was given.
// batchDepth is left alone because living Batch objects still count it down.
void Close() {
  Store& s = S();
  if (!s.db) return;
  sqlite3_finalize(s.put);
  sqlite3_finalize(s.get);
  sqlite3_finalize(s.del);
  s.put = s.get = s.del = nullptr;
  if (s.batchOpen) Exec(s.db, "COMMIT");
  s.batchOpen = false;
  s.checkpointer.reset();
  sqlite3_close(s.db);
  s.db = nullptr;
}

const std::filesystem::path& File() { return Ready().file; }

void Idle(bool paused) {
  // Uses S() so that an idle frame does not open the store. There is nothing to do here when the
  // checkpointer runs on its own thread.
  WalCheckpointer* c = S().checkpointer.get();
  if (!c || c->mode() != WalCheckpointer::Mode::kIdle) return;
  if (paused)
    c->Now();
  else
    c->Idle();
}

void Checkpoint() {
  // Works in both modes; without a checkpointer it returns at once.
  if (WalCheckpointer* c = S().checkpointer.get()) c->Now();
}

void UseIdleCheckpoints(bool on) { g_idleCheckpoints = on; }

const std::string& Problem() { return Ready().problem; }

// The range is applied by Damage when a value is read; SetInt stores what it is given.
void SetIntRange(const std::string& key, int64_t min, int64_t max) { Ranges()[key] = {min, max}; }

void SetAside(const std::string& key, const std::string& reason) {
  Store& s = Ready();
  if (!s.db) return;
  sqlite3_stmt* copy = nullptr;
  // A savepoint keeps the copy and the removal together and, unlike BEGIN, also works inside an
  // open batch. Outside a batch, RELEASE commits it.
  Exec(s.db, "SAVEPOINT aside");
  sqlite3_prepare_v2(s.db,
                     "INSERT INTO damaged(key, kind, value, reason, time) "
                     "SELECT key, kind, value, ?2, CAST(strftime('%s', 'now') AS INTEGER) FROM prefs WHERE key = ?1",
                     -1, &copy, nullptr);
  sqlite3_bind_text(copy, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(copy, 2, reason.c_str(), static_cast<int>(reason.size()), SQLITE_TRANSIENT);
  const bool kept = sqlite3_step(copy) == SQLITE_DONE;
  sqlite3_finalize(copy);
  // The original is deleted only once its copy is in; otherwise it stays under its key.
  if (kept) {
    sqlite3_reset(s.del);
    sqlite3_bind_text(s.del, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(s.del);
    sqlite3_reset(s.del);
    // New rows get the highest rowid plus one, so rowid follows age. With 73 as the highest, rows
    // up to 23 go and 24 to 73 remain, which is 50.
    const std::string trim =
        "DELETE FROM damaged WHERE rowid <= (SELECT max(rowid) FROM damaged) - " + std::to_string(kKeptDamaged);
    Exec(s.db, trim.c_str());
  } else {
    Log::Error("settings store: could not keep the damaged '{}' aside: {}", key, sqlite3_errmsg(s.db));
  }
  Exec(s.db, "RELEASE aside");
}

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
    // The length comes from SQLite, not from a terminator, so a text with zero bytes inside comes
    // back whole.
    out.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
  });
  return out;
}

// Tests only that a row exists: it is true even for a value of another kind or a damaged one,
// where a getter would return its fallback.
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
  if (s.db) Exec(s.db, "DELETE FROM prefs");  // damaged values stay aside
}

Batch::Batch() {
  Store& s = Ready();
  // SQLite transactions do not nest, so only the step from depth 0 to 1 begins one.
  if (s.batchDepth++ == 0 && s.db) s.batchOpen = Exec(s.db, "BEGIN IMMEDIATE");
}

Batch::~Batch() {
  Store& s = S();
  // With two nested batches the inner one takes the depth from 2 to 1 and returns; the outer one
  // reaches 0 and commits. After a Close in between, batchOpen is false and nothing is left to
  // commit.
  if (--s.batchDepth > 0 || !s.batchOpen) return;
  s.batchOpen = false;
  if (s.db) Exec(s.db, "COMMIT");
  if (s.keptPending && s.kept) s.kept();
  s.keptPending = false;
}

std::vector<Entry> Entries() {
  std::vector<Entry> out;
  Store& s = Ready();
  sqlite3_stmt* st = nullptr;
  if (!s.db ||
      sqlite3_prepare_v2(s.db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &st, nullptr) != SQLITE_OK)
    return out;
  while (sqlite3_step(st) == SQLITE_ROW) {
    Entry e;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    e.key = key ? key : "";
    e.kind = static_cast<Entry::Kind>(sqlite3_column_int(st, 1));
    if (e.kind == Entry::Int)
      e.i = sqlite3_column_int64(st, 2);
    else if (e.kind == Entry::Float)
      e.f = sqlite3_column_double(st, 2);
    else if (e.kind == Entry::Text) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      e.text.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, 2)));
    } else {
      // Skipping such rows means a copy made through Entries and Replace does not carry them over.
      continue;  // not a kind this store writes
    }
    out.push_back(std::move(e));
  }
  sqlite3_finalize(st);
  return out;
}

void Replace(const std::vector<Entry>& entries) {
  // Declared first so that the deletion and the writes share its transaction. Inside a caller's
  // batch they commit with that one instead.
  Batch all;
  DeleteAll();
  for (const Entry& e : entries) {
    if (e.kind == Entry::Int)
      SetInt(e.key, e.i);
    else if (e.kind == Entry::Float)
      SetFloat(e.key, e.f);
    else
      SetString(e.key, e.text);
  }
}

// Relaxed order is enough for a bare count; it says nothing about other data being visible to the
// reading thread.
long Writes() { return g_writes.load(std::memory_order_relaxed); }

int AddWriteObserver(WriteObserver observer) {
  Store& s = S();
  // Ids only count up, so an old id cannot remove a later observer. Close leaves the observers in
  // place for the next store.
  s.observers[s.nextObserver] = std::move(observer);
  return s.nextObserver++;
}

void RemoveWriteObserver(int id) { S().observers.erase(id); }

void SetKeptObserver(std::function<void()> observer) {
  S().kept = std::move(observer);
  // Writes already made in an open batch belong to the previous observer; the new one hears only
  // of those that follow.
  S().keptPending = false;
}

}  // namespace eng::Prefs
