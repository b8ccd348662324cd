/*
 * Turns SQLite's commit hook into passive checkpoints. In kThread mode Written() sets _due and
 * wakes Run(), which copies over its own connection; there _mutex guards the flags and counters
 * both threads use. In kIdle mode Idle() and Now() copy on the writer's connection without taking
 * the lock, so they belong on the writer's thread.
 */
#include "platform/core/WalCheckpointer.h"

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace eng {

WalCheckpointer::WalCheckpointer(sqlite3* writer, const std::filesystem::path& file, int pages, Mode mode)
    : _writer(writer), _file(file), _pages(pages), _mode(mode) {
  // A connection has one WAL hook, which SQLite's automatic checkpoints use too, so this
  // registration replaces them.
  sqlite3_wal_hook(
      writer,
      [](void* self, sqlite3*, const char*, int walPages) {
        static_cast<WalCheckpointer*>(self)->Written(walPages);
        return SQLITE_OK;
      },
      this);
  if (_mode == Mode::kThread) _thread = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
  // The hook holds this object's pointer, so it goes first; the writer's connection must still be
  // open here.
  sqlite3_wal_hook(_writer, nullptr, nullptr);
  if (!_thread.joinable()) return;
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_one();
  _thread.join();
}

void WalCheckpointer::Written(int walPages) {
  if (_mode == Mode::kIdle) {
    _quiet = -1;  // the Idle() of the frame that wrote does not count
    _due = _due || walPages >= _pages;
    return;
  }
  if (walPages < _pages) return;
  {
    std::lock_guard lock(_mutex);
    if (_due) return;
    _due = true;
  }
  _wake.notify_one();
}

void WalCheckpointer::Idle() {
  if (_mode != Mode::kIdle || !_due || ++_quiet < kQuietIdles) return;
  Copy(_writer);
}

void WalCheckpointer::Now() {
  if (_mode == Mode::kIdle) {
    Copy(_writer);
    return;
  }
  std::unique_lock lock(_mutex);
  // A copy already running may have begun before the caller's last commit, so it does not count.
  // With _asked at 4, this call takes ticket 5 and waits for a round that read _asked as 5 or
  // more.
  const int ticket = ++_asked;
  _due = true;
  _wake.notify_one();
  _done.wait(lock, [&] { return _served >= ticket || _stop; });
}

int WalCheckpointer::checkpoints() const {
  std::lock_guard lock(_mutex);
  return _copied;
}

void WalCheckpointer::Copy(sqlite3* db) {
  const int rc = db ? sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) : SQLITE_OK;
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) Log::Warning("settings store: checkpoint failed: {}", sqlite3_errmsg(db));
  if (_mode == Mode::kIdle) {
    _due = false;
    ++_copied;
  }
}

void WalCheckpointer::Run() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(_file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    Log::Warning("settings store: no checkpoint connection: {}", db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    // The loop still runs with a null connection, for which Copy() makes no checkpoint, so callers
    // waiting in Now() are released.
    db = nullptr;
  }
  if (db) {
    sqlite3_busy_timeout(db, 100);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  }
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _due || _stop; });
    if (_stop) break;
    // Cleared before the copy, so a commit reported during it makes another round due.
    _due = false;
    const int serving = _asked;
    // Unlocked while copying, so Written() on the writer's thread does not wait for the disk.
    lock.unlock();
    Copy(db);
    lock.lock();
    _served = serving;
    ++_copied;
    _done.notify_all();
  }
  _done.notify_all();
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace eng
