/*
 * Matches its list to the runner's queue by length alone: with 200, 0, 150 noted and two still
 * queued, the 200 has run and Total gives 150.
 */
#include "app/battle/Control/UnpaidGold.h"

#include <numeric>

void UnpaidGold::Sent(int spent, std::size_t queuedBefore) {
  while (queued_.size() > queuedBefore) queued_.pop_front();
  queued_.push_back(spent);
}

int UnpaidGold::Total(std::size_t stillQueued) const {
  const std::size_t ran = queued_.size() > stillQueued ? queued_.size() - stillQueued : 0;
  return std::accumulate(queued_.begin() + static_cast<std::ptrdiff_t>(ran), queued_.end(), 0);
}
