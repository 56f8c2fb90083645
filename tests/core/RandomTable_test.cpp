/*
 * Checks that RandomTable replays one fixed cycle of 101 floats between 0 and 1, the same in every
 * new table.
 */
#include "core/RandomTable.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomTableTest, CycleRepeatsEvery101DrawsWithinZeroToOne) {
  RandomTable table;
  std::vector<float> draws;
  for (int index = 0; index < 202; ++index) {
    draws.push_back(table.next());
    EXPECT_GE(draws.back(), 0.0f);
    EXPECT_LE(draws.back(), 1.0f);
  }
  // Indexes start at 0, so draw 101 opens the second cycle and draw 201 closes it.
  EXPECT_EQ(draws[101], draws[0]);
  EXPECT_EQ(draws[201], draws[100]);
  EXPECT_NE(draws[0], draws[1]);
}

TEST(RandomTableTest, EveryRunDrawsTheSameSequence) {
  RandomTable first;
  RandomTable second;
  for (int index = 0; index < 101; ++index) {
    EXPECT_EQ(first.next(), second.next());
  }
}

}  // namespace
