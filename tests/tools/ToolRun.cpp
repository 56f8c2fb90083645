/*
 * Runs a program through the shell and hands back its exit status and output lines. Standard input
 * and output are redirected to files, and standard error is discarded. A text scan can then pick
 * one JSON value out of a line without parsing the rest.
 */
#include "tools/ToolRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

std::string ToolOutput::text() const {
  std::string joined;
  for (const std::string& line : lines) {
    joined += line + "\n";
  }
  return joined;
}

ToolOutput ToolTest::run(const char* program, const std::vector<std::string>& arguments,
                         std::string_view input) {
  const std::filesystem::path in = writeTempFile("tool-input.txt", input);
  const std::filesystem::path out = tempFolder() / "tool-output.txt";
  std::string command = quoted(program, '\'');
  for (const std::string& argument : arguments) {
    command += " '" + argument + "'";
  }
  command += " < '" + in.string() + "' > '" + out.string() + "' 2> /dev/null";
  const int result = std::system(command.c_str());
  ToolOutput output;
  // Exit statuses are 0 to 255, so -1 can only mean that the shell itself did not exit normally.
  output.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  std::ifstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    output.lines.push_back(line);
  }
  return output;
}

std::string ToolTest::gameFolder() {
  return fixturePath("tools");
}

std::string ToolTest::puzzle(std::string_view name) {
  return fixturePath("tools/data/puzzles/" + std::string(name));
}

std::string quoted(std::string_view text, char quote) {
  std::string result;
  result.reserve(text.size() + 2);
  result += quote;
  result += text;
  result += quote;
  return result;
}

std::string jsonField(const std::string& line, std::string_view name) {
  // The quotes keep "count" from matching inside "rowcount"; exactly one space must follow the
  // colon.
  const std::string key = quoted(name) + ": ";
  const std::size_t start = line.find(key);
  if (start == std::string::npos) {
    return {};
  }
  std::size_t end = start + key.size();
  int depth = 0;
  bool inString = false;
  for (; end < line.size(); ++end) {
    const char character = line[end];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (character == '\\') {
        ++end;
      } else if (character == '"') {
        inString = false;
      }
      continue;
    }
    if (character == '"') {
      inString = true;
    } else if (character == '[' || character == '{') {
      ++depth;
    } else if (character == ']' || character == '}') {
      // This bracket closes the object or array around the value: in {"a": [1, 2], "b": 3}, a
      // gives [1, 2] and b gives 3.
      if (depth == 0) {
        break;
      }
      --depth;
    } else if (character == ',' && depth == 0) {
      break;
    }
  }
  return line.substr(start + key.size(), end - start - key.size());
}
