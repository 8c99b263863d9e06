#pragma once

#include <functional>

#include "app/Options.h"

namespace App {

struct Program {
  const char* name;
  const char* description;
  /// The pilot's `--now` and `--seed`.
  bool takesPilotOptions = false;
  /// The title of the box in which a program with a window also shows its failures; none for the others.
  const char* failureBoxTitle = nullptr;
  std::function<void(const Options&)> run;
};

/// Reads the options and runs the program. Answers its exit status; any failure is one line on standard error, and
/// for a program with a window a box on the desktop as well.
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace App
