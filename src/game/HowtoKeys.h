#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class InputBindings;
class StringLibrary;

// The word for a key or controller button in the player's language: a letter or digit is
// itself, any other named code the text "strKey<name>" of the string library ("strKeySpace",
// "strKeyPageUp"); the bindings' own name when the library lacks it (reported by it once) or
// there is no library, and "-" for no code.
std::string keyWord(uint64_t code, const StringLibrary* strings);

// The how-to text with every "{Key<action>}" written as the word for the action's first key and
// every "{Pad<action>}" as that of its first button ("{KeyTakeBack}" as "Backspace"), so the
// page names the keys the player has bound. A mark that names no action, or is not closed, is
// logged and left as written.
std::string writeBoundKeys(std::string_view text, const InputBindings& bindings,
                           const StringLibrary* strings);
