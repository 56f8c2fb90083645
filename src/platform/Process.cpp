/*
 * Queries and sets processor affinity and finds the executable through Linux calls, reporting
 * failure by return value.
 */
#include "platform/Process.h"

#include <sched.h>

#include <system_error>

namespace platform {

bool readProcessorAffinity() {
  cpu_set_t processors;
  CPU_ZERO(&processors);
  return sched_getaffinity(0, sizeof processors, &processors) == 0;
}

bool pinToFirstProcessor() {
  cpu_set_t processors;
  CPU_ZERO(&processors);
  CPU_SET(0, &processors);
  // Id 0 means the calling thread; threads it creates later inherit the mask, while those already
  // running keep theirs.
  return sched_setaffinity(0, sizeof processors, &processors) == 0;
}

std::filesystem::path executablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace platform
