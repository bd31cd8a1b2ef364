// SPDX-License-Identifier: GPL-3.0-or-later
// The bot's process: a child with two pipes, read and written with poll() so that a
// program that hangs, dies or floods can never hang or kill vexor-sim.
#include "BotProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <thread>

namespace vexor {

namespace {

constexpr size_t MaxLine = 1 << 20;  // a command is a few words; this is a runaway
constexpr int ExitCheckMs = 1000;    // how long an ended output waits for the exit status
constexpr int ExitPollMs = 100;      // how often a silent bot is checked for having ended

using TClock = TBotProcess::TClock;

int MsLeft(TClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
  return left > 0 ? static_cast<int>(std::min<long long>(left, INT32_MAX)) : 0;
}

// The child's exit status, once it has ended within ms; -1 while it runs.
int WaitExit(pid_t pid, int ms, int& status) {
  // The status is asked for before the clock is looked at, so even a limit of 0 ms gets one try.
  const TClock::time_point deadline = TClock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // 0 means the child was reaped and status is filled. 1 means waitpid() failed for good, for
    // instance because there is no such child, and status keeps the caller's value. Callers test
    // only the sign, so both count as ended.
    if (done == pid || (done < 0 && errno != EINTR)) return done == pid ? 0 : 1;
    if (MsLeft(deadline) == 0) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The bot's process group and shell for the signal handler: an interrupted vexor-sim must
// not leave a bot playing on by itself.
volatile sig_atomic_t SignalGroup = 0;
volatile sig_atomic_t SignalPid = 0;

extern "C" void EndBotAndRaise(int signal) {
  if (SignalGroup > 0) kill(-static_cast<pid_t>(SignalGroup), SIGKILL);
  if (SignalPid > 0)
    while (waitpid(static_cast<pid_t>(SignalPid), nullptr, 0) < 0 && errno == EINTR) {}
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

std::string LimitText(int ms) {
  std::string text = std::to_string(ms / 1000);
  if (ms % 1000 != 0) text += "." + std::to_string(ms % 1000 / 100);
  return text + " s";
}

TBotProcess::~TBotProcess() { Stop(); }

std::string TBotProcess::Start(const std::string& command, int timeoutMs) {
  TimeoutMs = timeoutMs;
  // A bot that has gone makes a write fail with EPIPE instead of killing us.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0) return std::string("cannot make a pipe: ") + std::strerror(errno);
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return std::string("cannot make a pipe: ") + std::strerror(errno);
  }
  // The handlers are in place before the child exists; a signal between fork and setpgid
  // finds no group yet and ends us alone, the child then reading end of file. A signal we
  // were started ignoring (a background job's SIGINT) stays ignored.
  constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction before[std::size(Signals)]{};
  for (size_t i = 0; i < std::size(Signals); ++i) {
    sigaction(Signals[i], nullptr, &before[i]);
    if (before[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = EndBotAndRaise;
    sigemptyset(&action.sa_mask);
    sigaction(Signals[i], &action, nullptr);
  }
  const pid_t pid = fork();
  if (pid < 0) {
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    return std::string("cannot start the bot: ") + std::strerror(errno);
  }
  if (pid == 0) {
    // Its own process group, so that stopping it stops whatever the shell started.
    setpgid(0, 0);
    for (size_t i = 0; i < std::size(Signals); ++i) sigaction(Signals[i], &before[i], nullptr);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(pid, pid);
  Pid = pid;
  Group = pid;
  SignalGroup = pid;
  SignalPid = pid;
  close(in[0]);
  close(out[1]);
  ToBot = in[1];
  FromBot = out[0];
  fcntl(ToBot, F_SETFL, fcntl(ToBot, F_GETFL) | O_NONBLOCK);
  fcntl(FromBot, F_SETFL, fcntl(FromBot, F_GETFL) | O_NONBLOCK);
  return "";
}

std::string TBotProcess::WriteLine(const std::string& line) {
  if (ToBot < 0) return "the bot is not running";
  const std::string text = line + '\n';
  const TClock::time_point deadline = TClock::now() + std::chrono::milliseconds(TimeoutMs);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(ToBot, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno == EPIPE ? Ended() : std::strerror(errno);
    if (Exited()) return Ended();
    pollfd p{ToBot, POLLOUT, 0};
    const int ready = poll(&p, 1, std::min(MsLeft(deadline), ExitPollMs));
    if (ready == 0 && MsLeft(deadline) == 0) return "the bot read nothing for " + LimitText(TimeoutMs);
    if (ready < 0 && errno != EINTR) return std::strerror(errno);
  }
  return "";
}

TBotProcess::TRead TBotProcess::ReadLine(std::string& line, TClock::time_point deadline, std::string& error) {
  error.clear();
  if (FromBot < 0) {
    error = "the bot is not running";
    return TRead::Failed;
  }
  for (;;) {
    if (const size_t newline = Buffer.find('\n'); newline != std::string::npos) {
      line = Buffer.substr(0, newline);
      Buffer.erase(0, newline + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return TRead::Line;
    }
    if (Buffer.size() > MaxLine) {
      error = "the bot sent a line of more than " + std::to_string(MaxLine) + " bytes";
      return TRead::Failed;
    }
    pollfd p{FromBot, POLLIN, 0};
    // In short steps: a bot that has ended while something it started keeps the pipe open
    // never closes its output, and is still a bot that exited, not a silent one.
    const int ready = poll(&p, 1, std::min(MsLeft(deadline), ExitPollMs));
    if (ready == 0) {
      if (Exited()) {
        error = Ended();
        return TRead::Failed;
      }
      if (MsLeft(deadline) == 0) return TRead::TimedOut;
      continue;
    }
    if (ready < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return TRead::Failed;
    }
    char chunk[65536];
    const ssize_t n = read(FromBot, chunk, sizeof chunk);
    if (n > 0) {
      Buffer.append(chunk, static_cast<size_t>(n));
    } else if (n == 0) {
      error = Ended();
      return TRead::Failed;
    } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      error = std::strerror(errno);
      return TRead::Failed;
    }
  }
}

bool TBotProcess::Exited() {
  if (Pid < 0) return true;
  int status = 0;
  if (waitpid(Pid, &status, WNOHANG) != Pid) return false;
  Status = status;
  Pid = -1;
  SignalPid = 0;
  return true;
}

std::string TBotProcess::Ended() {
  if (Pid >= 0) {
    if (WaitExit(Pid, ExitCheckMs, Status) < 0) return "the bot closed its output";
    Pid = -1;
    SignalPid = 0;
  }
  if (WIFEXITED(Status)) return "the bot exited with status " + std::to_string(WEXITSTATUS(Status));
  if (WIFSIGNALED(Status)) return "the bot was ended by signal " + std::to_string(WTERMSIG(Status));
  return "the bot exited";
}

void TBotProcess::Finish() {
  // Closing the pipe is the bot's sign to end, so it comes before the wait. Stop then kills a bot
  // that is still running.
  if (ToBot >= 0) close(ToBot);
  ToBot = -1;
  int status = 0;
  if (Pid >= 0 && WaitExit(Pid, TimeoutMs, status) >= 0) Pid = -1;
  Stop();
}

void TBotProcess::Stop() {
  for (int* fd : {&ToBot, &FromBot})
    if (*fd >= 0) {
      close(*fd);
      *fd = -1;
    }
  // Whatever the bot started goes with it, even after the bot itself has ended.
  if (Group > 0) kill(-Group, SIGKILL);
  if (Pid >= 0)
    while (waitpid(Pid, &Status, 0) < 0 && errno == EINTR) {}
  Pid = -1;
  Group = -1;
  SignalPid = 0;
  SignalGroup = 0;
}

}  // namespace vexor
