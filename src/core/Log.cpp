/*
 * Formats messages and passes them to the console, the log file and the capture. logInfo and
 * logError find the process-wide log; its info and error open the file when first needed, and
 * record then writes and captures the line.
 */
#include "core/Log.h"

#include <cstdarg>
#include <cstdio>

#include "core/ProcessObjects.h"
#include "platform/Console.h"

namespace {

constexpr const char* BuildNumber = "110516";
constexpr const char* BuildEdition = "TarnVee_Edition01";

__attribute__((format(printf, 1, 0))) std::string formatMessage(const char* format,
                                                                va_list arguments) {
  // Measuring uses up an argument list, so it runs on a copy and the original is left for the real
  // formatting.
  va_list measure;
  va_copy(measure, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) {
    return {};
  }
  std::string text(static_cast<std::size_t>(length), '\0');
  // The extra byte is for the terminator, which lands on the string's own closing NUL.
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

}  // namespace

void Log::openFile() {
  // Disabled while the attempt runs, so the error it may report does not try again.
  disabled_ = true;
  if (file_.openWrite("log.txt", FileLocation::LocalUserData, false)) {
    // Reached only on success: after a failed attempt the log stays disabled, so later messages do
    // not try the file again.
    disabled_ = false;
    file_.print("Log output for Tarn build %s, %s\n", BuildNumber, BuildEdition);
  }
}

void Log::record(std::string_view message) {
  // Every message reaches the file at once: a game that hangs or is killed still leaves the
  // lines that say how far it came.
  if (file_.isOpen()) {
    file_.write(message.data(), 1, message.size());
    file_.flush();
  }
  if (capturing_) {
    captured_.emplace_back(message);
  }
}

void Log::info(std::string_view message) {
  if (verbose_) {
    consoleOpen_ = true;
    platform::writeConsole(message);
  }
  if (!disabled_ && !file_.isOpen()) {
    openFile();
  }
  // Comes after the opening, so an error reported by that attempt is captured ahead of this
  // message.
  record(message);
}

void Log::error(std::string_view message) {
  // An open console means an earlier message already tried the file, unless it was disabled.
  if (!consoleOpen_) {
    consoleOpen_ = true;
    if (!disabled_ && !file_.isOpen()) {
      openFile();
    }
  }
  platform::writeConsole(message);
  record(message);
}

std::vector<std::string> Log::takeCaptured() {
  // The swap empties the store while capturing goes on.
  std::vector<std::string> taken;
  taken.swap(captured_);
  return taken;
}

void logInfo(const char* format, ...) {
  Log* log = processObjects().log;
  if (log == nullptr) {
    return;
  }
  va_list arguments;
  va_start(arguments, format);
  const std::string message = formatMessage(format, arguments);
  va_end(arguments);
  log->info(message);
}

void logError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string message = formatMessage(format, arguments);
  va_end(arguments);
  if (Log* log = processObjects().log) {
    log->error(message);
  } else {
    platform::writeConsole(message);
  }
}
