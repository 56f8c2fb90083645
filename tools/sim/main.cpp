// tarn-sim: plays a puzzle with no window and no sound output, taking commands from standard
// input one a line (click T, wait MS, state, log) and answering in JSON.
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "common/CommandLine.h"
#include "common/JsonWriter.h"
#include "common/PuzzleSession.h"
#include "common/ToolProcess.h"
#include "common/ToolStart.h"

namespace {

constexpr const char* Usage =
    "usage: tarn-sim [--mode inventor|time|move] [--data DIR] PUZZLE\n"
    "Reads commands from standard input, one a line: click T, wait MS, state, log.\n";

// The longest wait one command may ask for, ms: a day of play.
constexpr int64_t MaxWaitMs = 24LL * 60 * 60 * 1000;

void printLog(ToolProcess& process) {
  for (const std::string& line : process.takeLog()) {
    std::cout << jsonQuoted(line) << '\n';
  }
}

void printError(std::string_view message) {
  JsonWriter json;
  json.beginObject().member("error", message).endObject();
  std::cout << json.text() << '\n';
}

// Runs one command line; unknown commands and bad arguments are answered with an error object.
void runCommand(const std::string& line, PuzzleSession& session, ToolProcess& process) {
  std::istringstream words(line);
  std::string command;
  if (!(words >> command)) {
    return;
  }
  std::string argument;
  const bool hasArgument = static_cast<bool>(words >> argument);
  std::string extra;
  const bool hasExtra = static_cast<bool>(words >> extra);
  if (command == "click" || command == "wait") {
    const std::optional<int64_t> value = hasArgument ? parseInteger(argument) : std::nullopt;
    if (!value || hasExtra) {
      printError(command == "click" ? "click needs one tile number"
                                    : "wait needs one number of milliseconds");
    } else if (command == "click") {
      if (*value < -1 || *value > INT32_MAX) {
        printError("click needs a tile number");
      } else {
        session.click(static_cast<int32_t>(*value));
      }
    } else if (*value < 0 || *value > MaxWaitMs) {
      printError("wait needs milliseconds from 0 to 86400000");
    } else {
      session.wait(*value);
    }
  } else if (command == "state" && !hasArgument) {
    std::cout << session.stateJson() << '\n';
  } else if (command == "log" && !hasArgument) {
    printLog(process);
  } else {
    printError("unknown command: " + line);
  }
  std::cout.flush();
}

}  // namespace

int main(int argc, char** argv) {
  const PuzzleToolStart start = startPuzzleTool(argc, argv, "tarn-sim", Usage, {"mode"});
  if (start.exitStatus) {
    return *start.exitStatus;
  }
  ToolProcess& process = *start.process;
  PuzzleSession session(process, start.options.mode);
  if (!session.load(start.puzzlePath)) {
    printLog(process);
    std::cout << "{\"loaded\": false}\n";
    return 1;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    runCommand(line, session, process);
  }
  return 0;
}
