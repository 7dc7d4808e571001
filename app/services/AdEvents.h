#pragma once

#include <memory>
#include <string>

#include "platform/services/AdsService.h"
#include "platform/services/Mailbox.h"

// What an ad reported on the ads service's thread, waiting for the main
// thread's update: the callbacks only post, the managers' updates act.
struct AdEvent {
  enum class Kind { Loaded, FailedToLoad, Opening, EarnedReward, Closed };
  Kind kind;
  std::string message;
};

using AdMailbox = Services::Mailbox<AdEvent>;

// Callbacks that post every report of one ad to the mailbox.
Services::AdCallbacks PostingTo(std::shared_ptr<AdMailbox> mailbox);
