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

// One ad unit's current ad: a fresh ad object for every load, reporting to the mailbox.
class AdSlot {
 public:
  AdSlot(Services::AdsService& service, Services::AdFormat format, std::string unitId,
         std::shared_ptr<AdMailbox> mailbox);
  // Drops the previous ad (none of its reports arrive any more) and loads a new one.
  void Reload();
  bool Show() { return ad_ && ad_->Show(); }
  bool IsLoaded() const { return ad_ && ad_->IsLoaded(); }

 private:
  Services::AdsService& service_;
  Services::AdFormat format_;
  std::string unitId_;
  std::shared_ptr<AdMailbox> mailbox_;
  std::shared_ptr<Services::LocalAd> ad_;
};
