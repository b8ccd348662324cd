#pragma once
// The process's resident memory now and at its peak, in kilobytes, as the system counts them
// (on Linux VmRSS and VmHWM). Reading them allocates nothing. Zero where the system does not say.
namespace eng {

struct ProcessMemory {
  long residentKb = 0;
  long peakKb = 0;

  static ProcessMemory Read();
};

}  // namespace eng
