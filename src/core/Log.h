#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/FileHandle.h"

// The game's log: an information channel and an error channel, written to "log.txt" in the
// local user folder and, when open, to the console. The file is opened on the first message, and
// every message is in the file as soon as it is written. Errors always reach the console.
class Log {
 public:
  // Where the messages go besides the console and the capture.
  enum class Destination {
    UserLogFile,  // the game: "log.txt" in the local user folder
    ConsoleOnly,  // the tools: the player's log file is left alone
  };

  explicit Log(Destination destination = Destination::UserLogFile)
      : disabled_(destination == Destination::ConsoleOnly) {}

  // Writes the message on the information channel: to the file, and to the console in verbose
  // mode.
  void info(std::string_view message);

  // Writes the message on the error channel: the first error opens the console.
  void error(std::string_view message);

  // Verbose mode sends every information line to the console too.
  void setVerbose(bool verbose) { verbose_ = verbose; }
  bool verbose() const { return verbose_; }

  // Keeps a copy of every message from now on, for the tools and the tests to read back.
  void startCapture() { capturing_ = true; }

  // The messages written since the capture started or since the last call.
  std::vector<std::string> takeCaptured();

 private:
  void openFile();
  void record(std::string_view message);

  bool verbose_ = false;
  bool consoleOpen_ = false;
  bool disabled_ = false;
  FileHandle file_;
  bool capturing_ = false;
  std::vector<std::string> captured_;
};

// Formats a message of ours and writes it on the information channel of the process-wide log.
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats a message of ours and writes it on the error channel of the process-wide log. Without
// a log the message goes to the console, so no error is ever lost.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
