/*
 * Turns the command line into Options, runs the given program with them and turns the outcome into
 * an exit status. RunProgram calls ReadOptions, which has AddOptions register the options with the
 * parser; during the parse their callbacks check the texts and store them straight in Options.
 * Folders that were not given get their defaults afterwards. Errors of the parse and of the run
 * alike travel as exceptions to the one handler in RunProgram.
 */
#include "app/main/CommandLine.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/Log.h"
#include "engine/device/HttpClient.h"
#include "platform/Clocks.h"
#include "platform/FailureBox.h"
#include "platform/files/FolderAssets.h"
#include "platform/files/FolderStorage.h"

namespace App {
namespace {

/// A battle's record keeps a zero for no seed, so it is none.
std::optional<int> ParseSeed(std::string_view text) {
  int seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // from_chars stops at the first character it can't use, so "12x" reads 12 but ends early and is
  // refused. An empty text, "+5" and a number too big for int are errors; "-7" passes.
  if (error != std::errc{} || end != text.data() + text.size() || seed == 0) return std::nullopt;
  return seed;
}

/// Adds an option whose text `take` either takes or answers false for.
void AddOption(CLI::App& parser, const std::string& name, const char* valueName, const char* description,
               const char* expected, const std::function<bool(const std::string&)>& take) {
  // Captures by copy, because the parser calls it after AddOption has returned, when the arguments
  // may be gone.
  const auto check = [=](const std::string& text) {
    if (!take(text)) throw CLI::ValidationError(name, fmt::format("\"{}\" is not {}", text, expected));
  };
  parser.add_option_function<std::string>(name, check, description)->type_name(valueName);
}

void AddOptions(CLI::App& parser, const Program& program, Options& options) {
  parser.set_version_flag("--version", fmt::format("{} {}", program.name, FIVE_BANNERS_VERSION));
  // The text is stored first and then checked; a refused value ends the parse with an exception,
  // so the program never runs with it.
  AddOption(parser, "--data-dir", "DIR", "Where progress is kept ($XDG_DATA_HOME/five-banners)", "a folder",
            [&](const std::string& text) { return !(options.dataDir = text).empty(); });
  AddOption(parser, "--assets", "DIR", "The finished assets (those of this build)", "a folder",
            [&](const std::string& text) { return !(options.assets = text).empty(); });
  AddOption(parser, "--server", "URL", "The game server (the built-in one)", "an http or https address",
            [&](const std::string& text) { return Engine::IsWebAddress(options.server = text); });
  AddOption(parser, "--log-level", "LEVEL", "debug, info, warning, error or off (info)", "a log level",
            Engine::Log::SetLevel);
  // For other programs the two options below are never registered, so the parser refuses them as
  // unknown.
  if (!program.takesPilotOptions) return;
  AddOption(parser, "--now", "TIME", "Starts the wall clock there and moves it with the ticks",
            "a time like 2027-01-04T09:00:00Z",
            [&](const std::string& text) { return (options.now = Platform::ParseInstant(text)).has_value(); });
  AddOption(parser, "--seed", "N", "Seeds every battle outside a match from N, so that it can be played again",
            "a whole number other than 0 that fits in 32 bits",
            [&](const std::string& text) { return (options.seed = ParseSeed(text)).has_value(); });
}

/// Empty when the command line only asked for the help or the version, which has then been printed.
std::optional<Options> ReadOptions(const Program& program, int argc, char** argv) {
  Options options;
  CLI::App parser(program.description, program.name);
  AddOptions(parser, program, options);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Requests for the help or the version arrive as exceptions too, and exit prints the answer.
    // Real errors are not caught here and go on to RunProgram.
    parser.exit(request);
    return std::nullopt;
  }
  if (options.assets.empty()) options.assets = Platform::FolderAssets::DefaultRoot();
  if (options.dataDir.empty()) options.dataDir = Platform::FolderStorage::DefaultFolder();
  return options;
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
  // A peer that hangs up is an error of the write, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    // Without options there is nothing to run, and having asked for the help counts as success.
    if (const auto options = ReadOptions(program, argc, argv)) program.run(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << program.name << ": " << failure.what() << '\n';
    if (program.failureBoxTitle != nullptr) Platform::ShowFailureBox(program.failureBoxTitle, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace App
