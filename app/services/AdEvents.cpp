#include "app/services/AdEvents.h"

Services::AdCallbacks PostingTo(std::shared_ptr<AdMailbox> mailbox) {
  auto post = [mailbox](AdEvent::Kind kind) { return [mailbox, kind] { mailbox->Post({kind, ""}); }; };
  return {post(AdEvent::Kind::Loaded),
          [mailbox](const std::string& message) {
            mailbox->Post({AdEvent::Kind::FailedToLoad, message});
          },
          post(AdEvent::Kind::Opening), post(AdEvent::Kind::EarnedReward), post(AdEvent::Kind::Closed)};
}
