/*
 * Swaps descriptor 2 for /dev/null and later restores the saved duplicate, flushing before each
 * switch so buffered text reaches its intended target.
 */
#include "solve/QuietErrors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

QuietErrors::QuietErrors() : saved_(dup(STDERR_FILENO)) {
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere >= 0) {
    std::fflush(stderr);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
}

QuietErrors::~QuietErrors() {
  if (saved_ >= 0) {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
}
