#pragma once

#include <functional>

#include "app/Options.h"

namespace App {

struct Program {
  const char* name;
  const char* description;
  bool takesNow = false;
  std::function<void(const Options&)> run;
};

/// Reads the options and runs the program. Answers its exit status; any failure is one line on standard error.
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace App
