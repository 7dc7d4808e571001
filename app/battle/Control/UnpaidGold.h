#pragma once

#include <cstddef>
#include <deque>

// Gold the front end has sent as spent that the simulation has not yet taken. A payment is a
// command of its own that runs a tick or more later, so until it runs the gold shown still holds
// it. The runner runs one player's commands first in, first out: once only N of the commands sent
// wait in its queue, every command sent before those N has run.
class UnpaidGold {
 public:
  // A command sent while `queuedBefore` others were waiting; `spent` is 0 for one that pays nothing.
  void Sent(int spent, std::size_t queuedBefore);
  // The gold of the last `stillQueued` commands sent.
  int Total(std::size_t stillQueued) const;

 private:
  std::deque<int> queued_;  // what each command still in the queue spends, oldest first
};
