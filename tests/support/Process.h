#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// One of the built programs, running, that the test talks to line by line. It does not outlive the test.
class Process {
 public:
  /// Its standard error goes to `logFile`.
  Process(std::string_view program, std::vector<std::string> arguments, const std::filesystem::path& logFile);
  ~Process() { Kill(); }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void WriteLine(std::string_view line) const;
  /// Throws when the program has ended, or says nothing for minutes.
  std::string ReadLine();

  void Kill();
  /// Ends its input, or sends it that signal, and answers its exit status; -1 if it did not exit by itself.
  int Finish(int signal = 0);
  bool IsRunning() const { return id_ != 0; }

 private:
  int id_ = 0;
  std::FILE* talk_ = nullptr;
};

}  // namespace Testing
