#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/ProcessObjectsFixture.h"

// What one run of a tool gave: its exit status and its standard output, line by line.
struct ToolOutput {
  int status = -1;
  std::vector<std::string> lines;

  // The lines joined again, for failure messages.
  std::string text() const;
};

// Runs the built tools in the test's own folders: the tools' log and preferences go to the
// temporary user folders of the fixture.
class ToolTest : public ProcessObjectsTest {
 protected:
  // Runs the program with the arguments, feeding it the text on standard input.
  ToolOutput run(const char* program, const std::vector<std::string>& arguments,
                 std::string_view input = {});

  // The folder that holds the tools' data/ folder of fixtures.
  static std::string gameFolder();
  // A puzzle of that folder by its name.
  static std::string puzzle(std::string_view name);
};

// The text between two copies of the quote: a JSON string or a shell word. Built by appending,
// as GCC 12 wrongly reports -Wrestrict where a one-character literal is put before a string.
std::string quoted(std::string_view text, char quote = '"');

// The text after "name": in a line of JSON, up to the next comma or closing bracket at the
// same depth; empty when the name is not in the line.
std::string jsonField(const std::string& line, std::string_view name);
