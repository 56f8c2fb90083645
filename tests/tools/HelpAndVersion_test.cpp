#include <gtest/gtest.h>

#include <string>

#include "tools/ToolRun.h"

namespace {

class HelpAndVersionTest : public ToolTest {};

// Every tool answers --help with its usage and --version with the game's version on standard
// output, with status 0, whatever else the command line holds.
TEST_F(HelpAndVersionTest, EveryToolAnswersHelpAndVersion) {
  struct Tool {
    const char* name;
    const char* program;
  };
  const Tool tools[] = {{"tarn-sim", TARN_SIM_PROGRAM},
                        {"tarn-solve", TARN_SOLVE_PROGRAM},
                        {"tarn-inspect", TARN_INSPECT_PROGRAM},
                        {"tarn-make-content", TARN_MAKE_CONTENT_PROGRAM}};
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.name);
    const ToolOutput help = run(tool.program, {"--bogus", "--help"});
    EXPECT_EQ(help.status, 0);
    ASSERT_FALSE(help.lines.empty());
    EXPECT_EQ(help.lines.front().rfind(std::string("usage: ") + tool.name, 0), 0u) << help.text();

    const ToolOutput version = run(tool.program, {"--version"});
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(version.lines.size(), 1u) << version.text();
    EXPECT_EQ(version.lines.front(), std::string(tool.name) + " (Tarn Vee) " + TARN_VERSION);
  }
}

}  // namespace
