// SPDX-License-Identifier: GPL-3.0-or-later
// The bot's process: a child with two pipes, read and written with poll() so that a
// program that hangs, dies or floods can never hang or kill vexor-sim.
#include "BotProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace vexor {

namespace {

constexpr size_t MaxLine = 1 << 20;  // a command is a few words; this is a runaway
constexpr int ExitCheckMs = 1000;    // how long an ended output waits for the exit status

using TClock = std::chrono::steady_clock;

int MsLeft(TClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

std::string Seconds(int ms) {
  std::string text = std::to_string(ms / 1000);
  if (ms % 1000 != 0) text += "." + std::to_string(ms % 1000 / 100);
  return text + " s";
}

// The child's exit status, once it has ended within ms; -1 while it runs.
int WaitExit(pid_t pid, int ms, int& status) {
  const TClock::time_point deadline = TClock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) return done == pid ? 0 : 1;
    if (MsLeft(deadline) == 0) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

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
  const pid_t pid = fork();
  if (pid < 0) {
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    return std::string("cannot start the bot: ") + std::strerror(errno);
  }
  if (pid == 0) {
    // Its own process group, so that stopping it stops whatever the shell started.
    setpgid(0, 0);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(pid, pid);
  Pid = pid;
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
    pollfd p{ToBot, POLLOUT, 0};
    const int ready = poll(&p, 1, MsLeft(deadline));
    if (ready == 0) return "the bot read nothing for " + Seconds(TimeoutMs);
    if (ready < 0 && errno != EINTR) return std::strerror(errno);
  }
  return "";
}

std::string TBotProcess::ReadLine(std::string& line) {
  if (FromBot < 0) return "the bot is not running";
  const TClock::time_point deadline = TClock::now() + std::chrono::milliseconds(TimeoutMs);
  for (;;) {
    if (const size_t newline = Buffer.find('\n'); newline != std::string::npos) {
      line = Buffer.substr(0, newline);
      Buffer.erase(0, newline + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return "";
    }
    if (Buffer.size() > MaxLine) return "the bot sent a line of more than " + std::to_string(MaxLine) + " bytes";
    pollfd p{FromBot, POLLIN, 0};
    const int ready = poll(&p, 1, MsLeft(deadline));
    if (ready == 0) return "the bot sent nothing for " + Seconds(TimeoutMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    char chunk[65536];
    const ssize_t n = read(FromBot, chunk, sizeof chunk);
    if (n > 0) {
      Buffer.append(chunk, static_cast<size_t>(n));
    } else if (n == 0) {
      return Ended();
    } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      return std::strerror(errno);
    }
  }
}

std::string TBotProcess::Ended() {
  int status = 0;
  if (Pid < 0 || WaitExit(Pid, ExitCheckMs, status) < 0) return "the bot closed its output";
  Pid = -1;
  if (WIFEXITED(status)) return "the bot exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "the bot was ended by signal " + std::to_string(WTERMSIG(status));
  return "the bot exited";
}

void TBotProcess::Finish() {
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
  if (Pid < 0) return;
  kill(-Pid, SIGKILL);
  int status = 0;
  while (waitpid(Pid, &status, 0) < 0 && errno == EINTR) {}
  Pid = -1;
}

}  // namespace vexor
