#pragma once
// Figures of a run for --stats: frames and wall fps, the wall time from one frame to the next, the
// main thread's and the whole process's CPU time per frame (the GL driver draws on threads of its
// own), the main thread's heap allocations per frame (frames that save or make an analytics event
// kept apart: they may allocate), the lit triangles drawn per frame, and the resident memory: at
// the end of each bus level passed (with the park stay before it) and at its peak.
// Everything it needs is allocated when it is made, so measuring a frame allocates nothing.
#include <cstdint>
#include <vector>

namespace ff {

class FrameStats {
 public:
  explicit FrameStats(bool enabled);
  void BeginFrame();
  void EndFrame();
  // Prints one line per figure on stdout.
  void Print() const;

 private:
  // The p-th fraction of a histogram's frames, in seconds.
  double Percentile(const std::vector<uint32_t>& histogram, double p, double max) const;
  // Notes the memory when the bus level changes to the next one.
  void NoteLevel();

  bool _enabled;
  std::vector<uint32_t> _cpuHistogram;   // frames per microsecond of main-thread CPU time
  std::vector<uint32_t> _wallHistogram;  // frames per microsecond from the end of one to the next
  long _frames = 0;
  double _cpuSum = 0, _cpuMax = 0;
  double _wallMax = 0;
  double _processCpuStart = 0, _processCpuEnd = 0;
  struct Allocations {
    long sum = 0, max = 0, maxFrame = 0, frames = 0, allocating = 0;
    void Add(long allocs, long frame);
  };
  Allocations _steady, _saving;  // frames without and with a store write or an analytics event
  double _wallStart = 0, _wallEnd = 0;
  double _cpuAtBegin = 0;
  long _trianglesSum = 0, _trianglesMax = 0;
  long _allocAtBegin = 0, _writesAtBegin = 0, _eventsAtBegin = 0;
  struct LevelMemory {
    int level;
    long residentKb, peakKb;
  };
  std::vector<LevelMemory> _levels;  // reserved: a run of more levels keeps the first ones
  int _level = 0;                    // the bus level being played, 0 before the first frame
};

}  // namespace ff
