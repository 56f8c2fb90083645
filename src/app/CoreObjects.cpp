#include "app/CoreObjects.h"

#include "core/ProcessObjects.h"

CoreObjects::CoreObjects() {
  ProcessObjects& objects = processObjects();
  objects.preferences = &preferences;
  objects.log = &log;
  objects.randomTable = &randomTable;
  objects.typedCommands = &typedCommands;
  objects.stringLibrary = &strings;
}

CoreObjects::~CoreObjects() {
  processObjects() = ProcessObjects{};
}
