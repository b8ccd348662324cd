#pragma once
// --print-saves: each time writes are kept in the store and the stored level or money changed,
// one line "farefair: kept level L money M" (money: the balance plus the notes still flying to
// it), flushed at once, so a test that kills the game knows what the store must still hold.
namespace ff {

class SaveAcks {
 public:
  ~SaveAcks() { Stop(); }
  void Start();
  void Stop();

 private:
  void OnKept();
  long long _level = -1, _money = -1;
  bool _reading = false;
};

}  // namespace ff
