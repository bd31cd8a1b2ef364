// SPDX-License-Identifier: GPL-3.0-or-later
// An outside program that plays some nations: started once through the shell, spoken to
// in lines over its standard input and output, never waited on longer than a time limit.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace vexor {

// A time limit as the messages say it: "10 s", "0.3 s".
std::string LimitText(int ms);

class TBotProcess {
 public:
  using TClock = std::chrono::steady_clock;
  enum class TRead { Line, TimedOut, Failed };

  TBotProcess() = default;
  ~TBotProcess();
  TBotProcess(const TBotProcess&) = delete;
  TBotProcess& operator=(const TBotProcess&) = delete;

  // Starts command through /bin/sh -c, its standard error shared with ours. "" when it
  // runs, else why not. Until the bot has been stopped, SIGINT and SIGTERM end its process
  // group before they end ours.
  std::string Start(const std::string& command, int timeoutMs);

  // Writes one line (a newline is added); "" when written, else what went wrong.
  std::string WriteLine(const std::string& line);
  // Reads the next line, without its newline, waiting until the deadline at most. Failed
  // says why in error: the bot ended (even while a child of it holds the pipe open), closed
  // its output, or sent an endless line.
  TRead ReadLine(std::string& line, TClock::time_point deadline, std::string& error);

  // No more lines for it: closes its input and gives it the time limit to end by itself.
  void Finish();

 private:
  void Stop();
  std::string Ended();  // why the program no longer talks, once its output has closed
  bool Exited();        // whether the bot's shell has ended (and is reaped)

  pid_t Pid = -1;    // the bot's shell while it runs
  pid_t Group = -1;  // its process group, which outlives it while anything it started runs
  int Status = 0;    // the shell's exit status, once reaped
  int ToBot = -1;
  int FromBot = -1;
  int TimeoutMs = 10000;
  std::string Buffer;  // read but not yet handed out
};

}  // namespace vexor
