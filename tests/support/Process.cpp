/*
 * Starts a built program and talks to it in lines over one socket pair, which is both its input
 * and its output, while its errors go to a log file. Finish signals it, closes the talk and reaps
 * it.
 */
#include "support/Process.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/Files.h"
#include "support/Paths.h"

namespace Testing {

Process::Process(std::string_view program, std::vector<std::string> arguments, const std::filesystem::path& logFile) {
  arguments.insert(arguments.begin(), ProgramDir() / program);
  std::vector<char*> argv;
  // These point into the strings of `arguments`, which must stay unchanged until execv.
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2] = {};
  const Platform::Descriptor log(open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
  if (!log || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
    throw std::system_error(Platform::LastError(), "the test cannot start a program");
  }
  if (id_ == 0) {
    // The kernel kills the child if the test dies first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    dup2(log.Number(), STDERR_FILENO);
    close_range(STDERR_FILENO + 1, ~0U, 0);
    execv(argv[0], argv.data());
    // _exit skips the exit handlers and buffers copied from the parent.
    _exit(EXIT_FAILURE);
  }
  // While the parent held this end too, reading would not end when the child does.
  close(ends[1]);
  // After three minutes of silence fgetc gives EOF, and ReadLine throws.
  const timeval patience{.tv_sec = 180};
  setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  talk_ = fdopen(ends[0], "r");
}

void Process::WriteLine(std::string_view line) const {
  const std::string bytes = std::string(line) + '\n';
  send(fileno(talk_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Process::ReadLine() {
  std::string line;
  for (int c = 0; (c = std::fgetc(talk_)) != '\n'; line += static_cast<char>(c)) {
    if (c == EOF) throw std::runtime_error("the program has stopped answering");
  }
  return line;
}

void Process::Kill() {
  if (IsRunning()) Finish(SIGKILL);
}

int Process::Finish(int signal) {
  kill(id_, signal);
  std::fclose(talk_);
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  // A program ended by a signal has no exit code and answers -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Testing
