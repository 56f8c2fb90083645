// Linked into every test program that plays through OpenAL Soft: the sound goes to OpenAL
// Soft's null output, so the program needs no sound card and gives the same results whether
// ctest or a person starts it. OpenAL Soft reads the setting when it is first used, which is
// after this environment is set up.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class NullSoundOutput : public ::testing::Environment {
 public:
  void SetUp() override { setenv("ALSOFT_DRIVERS", "null", 1); }
};

[[maybe_unused]] ::testing::Environment* const nullSoundOutput =
    ::testing::AddGlobalTestEnvironment(new NullSoundOutput);

}  // namespace
