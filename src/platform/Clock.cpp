/*
 * Both the counter and the tick count read the steady clock, so changing the system time does not
 * move them.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace platform {

int64_t readCounter() {
  return std::chrono::steady_clock::now().time_since_epoch().count();
}

int64_t counterFrequency() {
  using Period = std::chrono::steady_clock::period;
  return Period::den / Period::num;
}

uint32_t tickCount() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps the low 32 bits, so unsigned subtraction of two readings stays right across one
  // wrap.
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void sleepMs(int32_t milliseconds) {
  if (milliseconds > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
}

}  // namespace platform
