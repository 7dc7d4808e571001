/*
 * Shows newly won skills: an orb flies in, a tap opens it, further taps turn the cards one by one,
 * and at the end the cards line up beside a confirm button. RevealGrantedSkills opens the popup
 * and calls Reveal, which resets the state; OnclickToNext, ShowCard, OnClickToOpenNextItem and
 * ShowUpAllItem then follow in that order. OrbReady and CanClick admit a tap only once the running
 * animation has ended, and CurIndex is the next card to show.
 */
#include <algorithm>
#include <string>

#include "app/framework/Popup/PopupManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuAudio.h"
#include "app/menus/Mystery/MysteryPopups.h"
#include "platform/engine/Tweens.h"

using namespace Engine;

namespace {

constexpr float kCardSpacing = 250;

}  // namespace

void ItemSkillReward::OnInit(const SkillContain& skill, int amount) {
  IconSkill->sprite = LayoutSprite(skill.Icon);
  NameTxt->text = skill.Name;
  AmountTxt->text = std::to_string(amount);
  // Puts the sign in front: 3 becomes "x3".
  AmountTxt->text.insert(0, 1, 'x');
  Object().SetActive(true);
}

// The grant is taken by value, since it must outlive the wait for the popup. An empty grant ends
// here, so Reveal gets at least one skill to show.
Tasks::Task<> RevealGrantedSkills(Progression::PackGrant grant) {
  if (grant.Skills.empty() || !PopupManager::InstanceExists()) co_return;
  auto* reveal =
      co_await PopupManager::Instance()->ShowPopup<ClaimRewardSkillPopup>(PUType::REWARD_SKILL, ParentType::PU);
  if (reveal) reveal->Reveal(grant.Skills, grant.SkillCharges, grant.SkillIcon, grant.IndexEffect);
}

void ClaimRewardSkillPopup::Reveal(const std::vector<const SkillContain*>& skills, int amount, const std::string& icon,
                                   int indexEffect) {
  (void)indexEffect;  // one orb effect for every reward
  skills_ = skills;
  skills_.resize(std::min(skills_.size(), Cards.size()));  // the table keeps within the layout's places
  amount_ = amount;
  if (Title) Title->text = skills_.size() > 1 ? "NEW SKILLS" : "NEW SKILL";
  CurIndex = 0;
  CanClick = false;
  OrbReady = false;
  for (ItemSkillReward* card : Cards) card->Object().SetActive(false);
  // Opening the orb disables and enlarges its icon, so both are restored for the next reveal.
  Icon->SetEnabled(true);
  Icon->sprite = LayoutSprite(icon);
  Icon->GetTransform().localScale = {1, 1, 1};
  RectTransform& orb = *Icon->Object().GetComponent<RectTransform>();
  orb.SetAnchoredPosition({0, -1000});
  // Two tweens in a row on the same orb: in the first second it rises from -1000 to 50, in the
  // next it settles to 0. Taps count from then on. Unscaled time keeps them running while the
  // game's time is slowed or stopped.
  DoAnchorPos(orb, {0, 50}, 1).SetEase(Tween::Ease::OutQuad).SetUnscaled();
  DoAnchorPos(orb, {0, 0}, 1).SetDelay(1).SetEase(Tween::Ease::InOutQuad).SetUnscaled().OnComplete([this] {
    MenuAudio::Play(MenuSound::ORB_CHIME);
    OrbReady = true;
  });
  BtnConfirm->alpha = 0;
  BtnConfirm->blocksRaycasts = false;
  IconContent->alpha = 1;
  IconContent->blocksRaycasts = true;
  Content->blocksRaycasts = false;
}

void ClaimRewardSkillPopup::OnclickToNext() {
  if (!OrbReady) return;
  // Cleared at once, so a second tap during the fade cannot open the orb twice and skip a card.
  OrbReady = false;
  IconContent->blocksRaycasts = false;
  MenuAudio::Play(MenuSound::ORB_OPEN);
  DoScale(Icon->GetTransform(), {1.6f, 1.6f, 1}, 0.5f).SetUnscaled();
  DoFade(*IconContent, 0, 0.5f).SetUnscaled().OnComplete([this] {
    Icon->SetEnabled(false);
    Content->alpha = 1;
    Content->blocksRaycasts = true;
    ShowCard(static_cast<std::size_t>(CurIndex++));
  });
}

// A card at its reward position: the skill, its charges; it grows in, then waits for a tap.
void ClaimRewardSkillPopup::ShowCard(std::size_t position) {
  ItemSkillReward& card = *Cards[position];
  card.OnInit(*skills_[position], amount_);
  card.Object().GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
  card.GetTransform().localScale = {0.4f, 0.4f, 1};
  DoScale(card.GetTransform(), {1, 1, 1}, 0.3f).SetEase(Tween::Ease::OutBack).SetUnscaled().OnComplete([this] {
    MenuAudio::Play(MenuSound::REWARD);
    CanClick = true;
  });
}

void ClaimRewardSkillPopup::OnClickToOpenNextItem() {
  if (!CanClick) return;
  CanClick = false;
  // With two skills the orb shows card 0 and leaves CurIndex at 1; the first tap shows card 1 and
  // leaves 2; the second tap finds no more and lines the cards up.
  if (CurIndex < static_cast<int>(skills_.size())) {
    for (ItemSkillReward* card : Cards) card->Object().SetActive(false);
    ShowCard(static_cast<std::size_t>(CurIndex++));
    return;
  }
  ShowUpAllItem();
}

// All cards side by side: the one on screen flies first, each other one a little later.
void ClaimRewardSkillPopup::ShowUpAllItem() {
  Content->blocksRaycasts = false;
  const std::size_t n = skills_.size();
  // The button fades in once the first card has landed and takes presses only when fully visible.
  DoFade(*BtnConfirm, 1, 0.3f).SetDelay(TimeMove).SetUnscaled().OnComplete([this] {
    BtnConfirm->blocksRaycasts = true;
  });
  for (std::size_t i = 0; i < n; ++i) {
    // The last card, on screen already, gets 0 and flies for TimeMove; earlier cards start at the
    // same moment but fly longer, so they land one after another.
    const std::size_t count = n - 1 - i;
    // The earlier cards were hidden when the next one came up; OnInit switches them on again.
    if (count > 0) Cards[i]->OnInit(*skills_[i], amount_);
    // Centres the row: three cards stand at -250, 0 and 250, two at -125 and 125.
    const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kCardSpacing;
    DoAnchorPos(*Cards[i]->Object().GetComponent<RectTransform>(), {x, 20},
                TimeMove + TimeDelay * static_cast<float>(count))
        .SetEase(Tween::Ease::OutQuad)
        .SetUnscaled();
  }
  CanClick = false;
}

void ClaimRewardSkillPopup::ClosePopup() {
  ScalePopup::ClosePopup();
  if (MainTabManager::InstanceExists()) MainTabManager::Instance()->DoFxClaimMiddle();
}
