/*
 * Publishes the members' addresses process-wide on construction and resets the whole record on
 * destruction.
 */
#include "app/CoreObjects.h"

#include "core/ProcessObjects.h"

CoreObjects::CoreObjects() {
  ProcessObjects& objects = processObjects();
  objects.preferences = &preferences;
  objects.log = &log;
  objects.randomTable = &randomTable;
}

CoreObjects::~CoreObjects() {
  processObjects() = ProcessObjects{};
}
