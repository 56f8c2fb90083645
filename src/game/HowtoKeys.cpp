#include "game/HowtoKeys.h"

#include <optional>

#include "assets/StringLibrary.h"
#include "assets/StringMultiLine.h"
#include "core/InputBindings.h"
#include "core/Log.h"

namespace {

// The action whose tarn.ini word is the name; none for a word of no action.
std::optional<InputAction> actionNamed(std::string_view name) {
  for (std::size_t index = 0; index < InputBindings::ActionCount; ++index) {
    const auto action = static_cast<InputAction>(index);
    if (InputBindings::actionName(action) == name) {
      return action;
    }
  }
  return std::nullopt;
}

// The word for the first key or button of the mark's action ("KeyHint", "PadPress"); none for
// a mark that is neither.
std::optional<std::string> markWord(std::string_view mark, const InputBindings& bindings,
                                    const StringLibrary* strings) {
  const bool key = mark.starts_with("Key");
  if (!key && !mark.starts_with("Pad")) {
    return std::nullopt;
  }
  const std::optional<InputAction> action = actionNamed(mark.substr(3));
  if (!action) {
    return std::nullopt;
  }
  const InputBindings::Binding& binding = bindings.binding(*action);
  return keyWord(key ? binding.keys[0] : binding.buttons[0], strings);
}

}  // namespace

std::string keyWord(uint64_t code, const StringLibrary* strings) {
  const std::string name = InputBindings::keyName(code);
  if (name.empty()) {
    return "-";
  }
  // Letters and digits are named by their own codes; a controller's "A" is not.
  const bool letterOrDigit = name.size() == 1 && code == static_cast<uint64_t>(name[0]);
  if (letterOrDigit || strings == nullptr) {
    return name;
  }
  const StringMultiLine* word = strings->find("strKey" + name);
  return word != nullptr ? word->joined() : name;
}

std::string writeBoundKeys(std::string_view text, const InputBindings& bindings,
                           const StringLibrary* strings) {
  std::string written;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t open = text.find('{', from);
    if (open == std::string_view::npos) {
      break;
    }
    const std::size_t close = text.find('}', open);
    const std::string_view mark = close == std::string_view::npos
                                      ? text.substr(open)
                                      : text.substr(open + 1, close - open - 1);
    const std::optional<std::string> word =
        close == std::string_view::npos ? std::nullopt : markWord(mark, bindings, strings);
    written += text.substr(from, open - from);
    if (!word) {
      logError("Warning: The how-to text's mark %s names no key or button\n",
               std::string(mark).c_str());
      from = open + 1;
      written += '{';
      continue;
    }
    written += *word;
    from = close + 1;
  }
  if (from < text.size()) {
    written += text.substr(from);
  }
  return written;
}
