#pragma once
// The per-user settings store: integers, floats and texts under text keys. One SQLite file in the
// persistent folder; every write is its own transaction, so a killed process keeps every write
// that returned. A stored value of another kind than asked for is logged and read as absent.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace eng::Prefs {

// Opens (or creates) the store; by default "prefs.db" in the persistent folder on first use.
bool Open(const std::filesystem::path& file);
void Close();
const std::filesystem::path& File();

void SetInt(const std::string& key, int64_t value);
void SetFloat(const std::string& key, double value);
void SetString(const std::string& key, const std::string& value);
int64_t GetInt(const std::string& key, int64_t fallback = 0);
double GetFloat(const std::string& key, double fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

// Writes made while a Batch lives form one transaction: a killed process keeps all of them or
// none. Batches nest; the outermost one commits.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};

// Called after every write with the key written (tests count writes with it).
using WriteObserver = std::function<void(const std::string& key)>;
int AddWriteObserver(WriteObserver observer);
void RemoveWriteObserver(int id);

}  // namespace eng::Prefs
