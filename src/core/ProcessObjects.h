#pragma once

// The process-wide objects: only what is truly ambient, which any code may report to or read
// from without being handed it. Each is absent (null) until its owner creates it, and every
// user checks before use. The objects are owned elsewhere (by the program entry, a tool or a
// test fixture) and only borrowed here; everything else is handed to whoever uses it.

class Log;
class Preferences;
class RandomTable;

struct ProcessObjects {
  Preferences* preferences = nullptr;
  Log* log = nullptr;
  RandomTable* randomTable = nullptr;
};

// The one record of process-wide objects.
inline ProcessObjects& processObjects() {
  static ProcessObjects objects;
  return objects;
}
