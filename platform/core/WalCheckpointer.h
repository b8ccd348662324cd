#pragma once
// Copies a WAL-mode SQLite file's log back into the file away from the writer's frames, so no
// write waits on a checkpoint's fsyncs. The writer's automatic checkpoints are turned off; after
// each commit it reports the log's size (Written), and once the log holds `pages` pages a copy
// is due. Commits themselves go on as before: each is in the log, and so survives a killed
// process, once it returned.
//   kThread: a thread of its own, over its own connection, runs a passive checkpoint (which
//            never blocks the writer) as soon as a copy is due.
//   kIdle:   where threads are not available, the copy runs on the writer's connection at an
//            idle moment: Idle() after a quiet spell without writes, or a pause or quit (Now()).
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace eng {

class WalCheckpointer {
 public:
  enum class Mode { kThread, kIdle };
  // Frames (calls to Idle()) without a write that make a quiet spell.
  static constexpr int kQuietIdles = 30;

  WalCheckpointer(sqlite3* writer, const std::filesystem::path& file, int pages, Mode mode);
  ~WalCheckpointer();  // stops the thread; the last connection to close copies the rest
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  Mode mode() const { return _mode; }
  // An idle moment of the writer's thread (once a frame): copies when due after a quiet spell.
  void Idle();
  // Copies the whole log now and returns once it is copied.
  void Now();
  int checkpoints() const;

 private:
  void Written(int walPages);
  void Run();
  void Copy(sqlite3* db);

  sqlite3* _writer;
  std::filesystem::path _file;
  int _pages;
  Mode _mode;
  mutable std::mutex _mutex;
  std::condition_variable _wake, _done;
  bool _due = false, _stop = false;
  int _asked = 0, _served = 0;  // the last copy asked for by Now(), and the last one made
  int _copied = 0;
  int _quiet = 0;  // Idle() calls since the last write
  std::thread _thread;
};

}  // namespace eng
