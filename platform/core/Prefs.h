#pragma once
// The per-user settings store: integers, floats and texts under text keys. One SQLite file in the
// persistent folder; every write is its own transaction, so a killed process keeps every write
// that returned. A stored value of another kind than asked for is logged and read as absent.
// A value that is damaged (its own type disagrees with its kind, it lies outside its key's range,
// a text is longer than the cap, a record does not parse) is logged with its key, copied into the
// table "damaged" (key, kind, value, reason, time) and removed, so its default takes its place.
// A store that cannot be opened or written never has its file touched: the game plays on an
// in-memory copy (of the save when it can be read, else empty) and Problem() says why.
// Writes only append to the store's log; a thread of the store's own copies the log back into
// the file, so no write waits for that. Where threads are not available the copy is made at the
// game's idle moments instead.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng::Prefs {

// Opens (or creates) the store; by default "prefs.db" in the persistent folder on first use.
// False when the file cannot be kept (see Problem()); the session then runs on a memory copy.
bool Open(const std::filesystem::path& file);
void Close();
const std::filesystem::path& File();
// Why progress cannot be kept ("<file>: <reason>"), empty while the store writes to its file.
const std::string& Problem();

// An idle moment of the game's thread: the engine calls it after every frame, and with `paused`
// when the game goes to the background. Where the store has no thread of its own, it copies its
// log back into the file then: at once when paused, else after a quiet spell without writes.
void Idle(bool paused = false);
// Copies the log back into the file now and returns once it is done.
void Checkpoint();
// Copy at idle moments instead of on a thread of the store's own: the way of builds without
// threads, where the build chooses it; tests ask for it too. Takes effect at the next Open.
void UseIdleCheckpoints(bool on);

// Texts longer than this are damaged: nothing larger is ever read back or parsed.
inline constexpr size_t kMaxTextBytes = size_t(1) << 20;
// The integers a key may hold; outside them a stored value is damaged. Keys without a range
// take any 64-bit integer.
void SetIntRange(const std::string& key, int64_t min, int64_t max);
// Copies the value under `key` aside as damaged (with `reason`) and removes it.
void SetAside(const std::string& key, const std::string& reason);

void SetInt(const std::string& key, int64_t value);
void SetFloat(const std::string& key, double value);
void SetString(const std::string& key, const std::string& value);
int64_t GetInt(const std::string& key, int64_t fallback = 0);
double GetFloat(const std::string& key, double fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

// One stored value, for copying the whole store (a session recording keeps the store it began with).
struct Entry {
  enum Kind { Int = 1, Float = 2, Text = 3 };
  std::string key;
  Kind kind = Int;
  int64_t i = 0;
  double f = 0;
  std::string text;
};
// Every stored value, by key.
std::vector<Entry> Entries();
// Replaces every stored value with `entries`, in one transaction.
void Replace(const std::vector<Entry>& entries);

// Writes made while a Batch lives form one transaction: a killed process keeps all of them or
// none. Batches nest; the outermost one commits.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};

// Writes and deletions of keys made since the program started.
long Writes();
// Called after every write with the key written (tests count writes with it).
using WriteObserver = std::function<void(const std::string& key)>;
int AddWriteObserver(WriteObserver observer);
void RemoveWriteObserver(int id);
// Called whenever writes have become kept in the file: after a write outside a batch, and when
// the outermost batch commits. Only one at a time; null for none.
void SetKeptObserver(std::function<void()> observer);

}  // namespace eng::Prefs
