#pragma once

// Sends standard error to nowhere while it lives, for the lines of work the solver repeats:
// every candidate starts the same puzzle again, and the error lines its start logs were shown
// the first time. When standard error cannot be redirected it stays as it is.
class QuietErrors {
 public:
  QuietErrors();
  ~QuietErrors();
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  int saved_;
};
