// SPDX-License-Identifier: GPL-3.0-or-later
// An outside program that plays some nations: started once through the shell, spoken to
// in lines over its standard input and output, never waited on longer than a time limit.
#pragma once

#include <sys/types.h>
#include <string>

namespace vexor {

class TBotProcess {
 public:
  TBotProcess() = default;
  ~TBotProcess();
  TBotProcess(const TBotProcess&) = delete;
  TBotProcess& operator=(const TBotProcess&) = delete;

  // Starts command through /bin/sh -c, its standard error shared with ours. "" when it
  // runs, else why not.
  std::string Start(const std::string& command, int timeoutMs);

  // Writes one line (a newline is added); "" when written, else what went wrong.
  std::string WriteLine(const std::string& line);
  // Reads the next line, without its newline; "" when one came, else what went wrong (the
  // program ended, stayed silent past the time limit, or sent an endless line).
  std::string ReadLine(std::string& line);

  // No more lines for it: closes its input and gives it the time limit to end by itself.
  void Finish();

 private:
  void Stop();
  std::string Ended();  // why the program no longer talks, once its output has closed

  pid_t Pid = -1;
  int ToBot = -1;
  int FromBot = -1;
  int TimeoutMs = 10000;
  std::string Buffer;  // read but not yet handed out
};

}  // namespace vexor
