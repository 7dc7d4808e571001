/*
 * Turns ad callbacks into mailbox events and swaps in a new ad object on each reload.
 */
#include "app/services/AdEvents.h"

Services::AdCallbacks PostingTo(std::shared_ptr<AdMailbox> mailbox) {
  // The callbacks share ownership of the mailbox, so a late report still has somewhere to go after
  // the slot is gone.
  auto post = [mailbox](AdEvent::Kind kind) { return [mailbox, kind] { mailbox->Post({kind, ""}); }; };
  return {post(AdEvent::Kind::Loaded),
          [mailbox](const std::string& message) {
            mailbox->Post({AdEvent::Kind::FailedToLoad, message});
          },
          post(AdEvent::Kind::Opening), post(AdEvent::Kind::EarnedReward), post(AdEvent::Kind::Closed)};
}

AdSlot::AdSlot(Services::AdsService& service, Services::AdFormat format, std::string unitId,
               std::shared_ptr<AdMailbox> mailbox)
    : service_(service), format_(format), unitId_(std::move(unitId)), mailbox_(std::move(mailbox)) {}

void AdSlot::Reload() {
  if (ad_) ad_->Destroy();
  ad_ = service_.CreateAd(format_, unitId_, PostingTo(mailbox_));
  ad_->Load();
}
