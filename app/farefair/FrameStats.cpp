/*
 * Measures each frame between BeginFrame and EndFrame and prints the figures after a run.
 * BeginFrame stores the thread's CPU clock and three running counters; EndFrame takes the
 * differences, files the CPU and wall times into microsecond histograms and adds the allocations
 * to the saving or the steady frames. The two must be called in pairs on the same thread, because
 * the CPU clock and the allocation counter are per thread. Print only reads what has been
 * gathered. When made disabled, all three return at once.
 */
#include "app/farefair/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bus/BusGameManager.h"
#include "platform/core/HeapCount.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProcessMemory.h"
#include "platform/render/Display.h"
#include "services/AnalysticsUtil.h"

namespace ff {
namespace {
constexpr size_t kHistogramMicros = 100000;  // frames of 100 ms and more share the last bucket
constexpr size_t kLevelsKept = 1000;

double Megabytes(long kb) { return double(kb) / 1024.0; }

double Seconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}
}  // namespace

FrameStats::FrameStats(bool enabled) : _enabled(enabled) {
  if (!_enabled) return;
  // One bucket past the limit, so that index 100000 exists for the long frames EndFrame clamps to
  // it.
  _cpuHistogram.assign(kHistogramMicros + 1, 0);
  _wallHistogram.assign(kHistogramMicros + 1, 0);
  _levels.reserve(kLevelsKept);
}

void FrameStats::BeginFrame() {
  if (!_enabled) return;
  // _wallEnd starts here too, so the first frame's wall time runs from its own beginning; each
  // later one runs from the EndFrame before it and so includes what happens between frames.
  if (_frames == 0) {
    _wallStart = _wallEnd = Seconds(CLOCK_MONOTONIC);
    _processCpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  }
  _cpuAtBegin = Seconds(CLOCK_THREAD_CPUTIME_ID);
  _allocAtBegin = eng::HeapCount::threadAllocations();
  _writesAtBegin = eng::Prefs::Writes();
  _eventsAtBegin = AnalysticsUtil::eventsMade();
}

void FrameStats::Allocations::Add(long allocs, long frame) {
  ++frames;
  sum += allocs;
  allocating += allocs > 0 ? 1 : 0;
  // Strictly greater, so among equal counts the earliest frame is kept; maxFrame stays 0 while no
  // frame has allocated.
  if (allocs > max) {
    max = allocs;
    maxFrame = frame;
  }
}

void FrameStats::EndFrame() {
  if (!_enabled) return;
  // The CPU time and the counters are read first, so the bookkeeping below is not charged to the
  // frame.
  const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID) - _cpuAtBegin;
  const long allocs = eng::HeapCount::threadAllocations() - _allocAtBegin;
  const bool saved = eng::Prefs::Writes() != _writesAtBegin || AnalysticsUtil::eventsMade() != _eventsAtBegin;
  const double wallEnd = Seconds(CLOCK_MONOTONIC), wall = wallEnd - _wallEnd;
  _wallEnd = wallEnd;
  _processCpuEnd = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  ++_frames;
  _wallMax = std::max(_wallMax, wall);
  // A frame of 2500.6 microseconds goes to bucket 2500, and one of 250 ms is clamped to bucket
  // 100000.
  ++_wallHistogram[std::min(kHistogramMicros, static_cast<size_t>(wall * 1e6))];
  _cpuSum += cpu;
  _cpuMax = std::max(_cpuMax, cpu);
  ++_cpuHistogram[std::min(kHistogramMicros, static_cast<size_t>(cpu * 1e6))];
  (saved ? _saving : _steady).Add(allocs, _frames);
  const long triangles = eng::Display::stats().triangles;
  _trianglesSum += triangles;
  _trianglesMax = std::max(_trianglesMax, triangles);
  NoteLevel();
}

// Once a level is passed the next one is the current level: the memory then is the passed one's.
void FrameStats::NoteLevel() {
  const int level = BusGameManager::gameLv;
  if (level == _level) return;
  // A step of exactly one counts as a level passed: going from 3 to 4 notes the memory for level
  // 3, while a jump from 3 to 7 or back to 1 just updates _level. The capacity test keeps
  // push_back from reallocating in the middle of a run.
  if (_level > 0 && level == _level + 1 && _levels.size() < _levels.capacity()) {
    const eng::ProcessMemory m = eng::ProcessMemory::Read();
    _levels.push_back({_level, m.residentKb, m.peakKb});
  }
  _level = level;
}

// To the microsecond; frames past the histogram's end count as the longest one.
double FrameStats::Percentile(const std::vector<uint32_t>& histogram, double p, double max) const {
  // Adding 0.999999 before the cut rounds up: 250 frames at p 0.99 give 247.5, so rank 248. The
  // floor of 1 is there because a rank of 0 would match the first bucket even when it is empty.
  const long rank = std::max(1L, static_cast<long>(double(_frames) * p + 0.999999));
  long seen = 0;
  for (size_t us = 0; us < histogram.size(); ++us) {
    seen += histogram[us];
    if (seen >= rank) return us < kHistogramMicros ? double(us) * 1e-6 : max;
  }
  return max;
}

void FrameStats::Print() const {
  if (!_enabled || _frames == 0) return;
  const double wall = _wallEnd - _wallStart;
  std::printf("stats: %ld frames in %.2f s wall, %.1f fps\n", _frames, wall, wall > 0 ? double(_frames) / wall : 0.0);
  const double wall50 = Percentile(_wallHistogram, 0.5, _wallMax);
  std::printf("stats: wall time per frame: p50 %.3f ms (%.1f fps), p99 %.3f ms, max %.3f ms\n", wall50 * 1e3,
              wall50 > 0 ? 1.0 / wall50 : 0.0, Percentile(_wallHistogram, 0.99, _wallMax) * 1e3, _wallMax * 1e3);
  std::printf("stats: main-thread CPU per frame: mean %.3f ms, p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
              _cpuSum / double(_frames) * 1e3, Percentile(_cpuHistogram, 0.5, _cpuMax) * 1e3,
              Percentile(_cpuHistogram, 0.99, _cpuMax) * 1e3, _cpuMax * 1e3);
  std::printf("stats: process CPU per frame, all threads: mean %.3f ms\n",
              (_processCpuEnd - _processCpuStart) / double(_frames) * 1e3);
  const long allocs = _steady.sum + _saving.sum;
  std::printf("stats: main-thread allocations per frame: mean %.2f, max %ld (frame %ld), frames allocating %ld\n",
              double(allocs) / double(_frames), std::max(_steady.max, _saving.max),
              _steady.max >= _saving.max ? _steady.maxFrame : _saving.maxFrame,
              _steady.allocating + _saving.allocating);
  std::printf(
      "stats: frames that save or make an analytics event: %ld, allocating %ld, max %ld; the other frames allocating "
      "%ld, max %ld (frame %ld)\n",
      _saving.frames, _saving.allocating, _saving.max, _steady.allocating, _steady.max, _steady.maxFrame);
  std::printf("stats: lit triangles drawn per frame: mean %.0f, max %ld\n", double(_trianglesSum) / double(_frames),
              _trianglesMax);
  for (const LevelMemory& l : _levels)
    std::printf("stats: memory after level %d: resident %.1f MB, peak so far %.1f MB\n", l.level,
                Megabytes(l.residentKb), Megabytes(l.peakKb));
  std::printf("stats: peak resident memory %.1f MB\n", Megabytes(eng::ProcessMemory::Read().peakKb));
}

}  // namespace ff
