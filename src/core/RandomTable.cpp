#include "core/RandomTable.h"

#include "core/ProcessObjects.h"

RandomTable::RandomTable() {
  // The classic linear congruential generator seeded with 0, giving 15-bit outputs, so the
  // table holds the same values on every platform rather than depending on the C library.
  uint32_t state = 0;
  for (float& value : values_) {
    state = state * 214013u + 2531011u;
    const uint32_t output = (state >> 16) & 0x7FFFu;
    value = static_cast<float>(static_cast<double>(output) / 32767.0);
  }
}

float RandomTable::next() {
  cursor_ = (cursor_ + 1) % Size;
  return values_[static_cast<std::size_t>(cursor_)];
}

float randomValue() {
  RandomTable* table = processObjects().randomTable;
  return table != nullptr ? table->next() : 0.5f;
}
