#include "tools/battle/campaign/ParallelPlay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <type_traits>

namespace Campaign {
namespace {

struct Report {
  int32_t Index = 0;
  LevelOutcome Outcome;
};
// Whole records: writes up to PIPE_BUF bytes are atomic, so workers never interleave.
static_assert(std::is_trivially_copyable_v<Report> && sizeof(Report) <= PIPE_BUF);

// Moves all `size` bytes through `io` (read or write), resuming after short transfers; false at
// the end of the stream or on an error.
template <class Byte, class Io>
bool Whole(Io io, int fd, Byte* p, size_t size) {
  while (size > 0) {
    const ssize_t n = io(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const void* data, size_t size) { return Whole(write, fd, static_cast<const char*>(data), size); }
bool ReadAll(int fd, void* data, size_t size) { return Whole(read, fd, static_cast<char*>(data), size); }

// A worker: takes level indices from the queue until it runs dry.
[[noreturn]] void Work(int queue, int results, const std::vector<int>& levels, const PlayOne& play) {
  int status = 0;
  try {
    int32_t index = 0;
    while (ReadAll(queue, &index, sizeof index)) {
      Report report{index, play(levels[static_cast<size_t>(index)])};
      if (!WriteAll(results, &report, sizeof report)) throw std::runtime_error("the sweep stopped listening");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fortline-battle worker: %s\n", e.what());
    status = 1;
  }
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace

std::vector<LevelOutcome> PlayLevels(const std::vector<int>& levels, int jobs, const PlayOne& play,
                                     const Arrived& arrived) {
  std::vector<LevelOutcome> outcomes(levels.size());
  if (jobs <= 1 || levels.size() <= 1) {
    for (size_t i = 0; i < levels.size(); ++i) arrived(i, outcomes[i] = play(levels[i]));
    return outcomes;
  }
  int queue[2], results[2];
  if (pipe(queue) != 0 || pipe(results) != 0) throw std::runtime_error("cannot open the pipes for --jobs");
  // The whole queue fits the pipe, so it is written before any worker starts.
  for (int32_t i = 0; i < static_cast<int32_t>(levels.size()); ++i)
    if (!WriteAll(queue[1], &i, sizeof i)) throw std::runtime_error("cannot queue the levels");
  close(queue[1]);
  std::fflush(nullptr);
  std::vector<pid_t> workers;
  for (int j = 0; j < jobs && static_cast<size_t>(j) < levels.size(); ++j) {
    const pid_t pid = fork();
    if (pid < 0) break;
    if (pid == 0) {
      close(results[0]);
      Work(queue[0], results[1], levels, play);
    }
    workers.push_back(pid);
  }
  close(queue[0]);
  close(results[1]);
  size_t received = 0;
  Report report;
  while (ReadAll(results[0], &report, sizeof report)) {
    const auto index = static_cast<size_t>(report.Index);
    if (index >= levels.size()) continue;
    outcomes[index] = report.Outcome;
    ++received;
    arrived(index, report.Outcome);
  }
  close(results[0]);
  bool failed = workers.empty();
  for (pid_t pid : workers) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
  }
  if (failed || received != levels.size()) throw std::runtime_error("a worker of the sweep failed");
  return outcomes;
}

}  // namespace Campaign
