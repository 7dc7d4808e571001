#pragma once

#include <vector>

#include "app/framework/Popup/PopupBase.h"
#include "app/progression/MysteryRules.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tween.h"

// One slot of the mystery strip: the prize's picture and amount; the legendary frame on the
// one legendary prize. A highlighted slot grows.
class MysteryItem : public Engine::Component {
 public:
  Engine::RectTransform* Cach = nullptr;
  Engine::Vector2 SizeSelect{176, 176};
  Engine::Vector2 SizeDeSelect{150, 150};
  Engine::GameObject* Selected = nullptr;
  Engine::Image* Icon = nullptr;
  Engine::Text* AmountTxt = nullptr;
  bool OnSelect = false;
  Progression::MysteryData CurData;

  void OnInit(const Progression::MysteryData& row);
  void OnSelected();
  void OnDeselected();

 private:
  void SizeTo(Engine::Vector2 size);
  Tween::Handle size_;
};

// The daily mystery prize: a strip of prizes runs through its speed phases and stops with the
// winner drawn beforehand in the middle; one claim per spin, then a new turn of the ad variant.
class MysteryPopup : public PopupBase {
 public:
  Engine::Button* ButtonWatchAds = nullptr;
  Engine::GameObject* ButtonFree = nullptr;
  Engine::CanvasGroup* ButtonClaim = nullptr;
  std::vector<Progression::MysteryData> Configs;
  std::vector<MysteryItem*> Items;
  Engine::GameObject* BtnClose = nullptr;
  std::vector<float> TimeSwitch{900, 1500, 900};
  std::vector<float> TimePhase{0.5f, 1.2f, 0.6f};
  MysteryItem* MiddleItem = nullptr;
  Engine::Text* TimeCountTxt = nullptr;
  Engine::GameObject* FxClaim = nullptr;
  float DistanceBetweenItem = 170;
  float DistanceToStop = 6;
  float SlowSpeed = 520;
  float SpeedToStop = 200;
  int RestSeconds = 30;

  bool StartSpin = false;
  bool IsStartStop = false;
  bool IsWatchADs = false;
  bool IsAdsContent = false;
  bool IsClaiming = false;
  int TimeCount = 0;
  MysteryItem* ItemCollect = nullptr;

  void CreateContentFree();
  void CreateContentAds();
  void SpinFree();
  void SpinWatchAds();
  Tasks::Task<> Claim();
  void DoUpdate() override;
  void ClosePopup() override;

  // The amount the winner grants at the campaign frontier.
  int AmountOf(const Progression::MysteryData& row) const;

 private:
  void OnInit();
  void Setup();
  void MoveItem(float speed);
  void Stopped();
  void UpdateRest();
  bool InWindow(float x) const {
    return x >= MiddlePos_ - DistanceBetweenItem / 2 && x <= MiddlePos_ + DistanceBetweenItem / 2;
  }

  bool FirstSet_ = false;
  float CurTimePhase_ = 0;
  std::size_t CurIndexPhase_ = 0;
  float MiddlePos_ = 0;
  float StarPos_ = 0;
  MysteryItem* lastItem_ = nullptr;
  MysteryItem* CurItem_ = nullptr;
  int64_t deltaTime_ = 0;
  Tween::Handle TweenClaimButton_;
};

// One revealed skill: its icon, name and charges.
class ItemSkillReward : public Engine::Component {
 public:
  Engine::Image* IconSkill = nullptr;
  Engine::Text* AmountTxt = nullptr;
  Engine::Text* NameTxt = nullptr;

  void OnInit(const SkillContain& skill, int amount);
};

// The skill reward reveal, of charges already granted: an orb drops in, a tap opens it, each tap
// shows the next skill card and at the end all cards stand side by side above the confirm button.
class ClaimRewardSkillPopup : public ScalePopup {
 public:
  Engine::Text* Title = nullptr;
  Engine::Image* Icon = nullptr;  // the orb
  Engine::CanvasGroup* IconContent = nullptr;
  Engine::CanvasGroup* Content = nullptr;
  Engine::CanvasGroup* BtnConfirm = nullptr;
  std::vector<ItemSkillReward*> Cards;  // one per reward position
  float TimeMove = 0.35f;
  float TimeDelay = 0.12f;
  int CurIndex = 0;
  bool CanClick = false;
  bool OrbReady = false;

  // Shows the skills with their charges; it grants nothing, the opener has granted them.
  void Reveal(const std::vector<const SkillContain*>& skills, int amount, const std::string& icon, int indexEffect);
  void OnclickToNext();
  void OnClickToOpenNextItem();
  void ClosePopup() override;

 private:
  void ShowCard(std::size_t position);
  void ShowUpAllItem();
  std::vector<const SkillContain*> skills_;
  int amount_ = 0;
};

// Opens the reveal over the menu for the skills a grant has given (nothing when it gave none).
Tasks::Task<> RevealGrantedSkills(Progression::PackGrant grant);

inline constexpr const char* kMysteryPopupAddress = "popups/Mystery";
inline constexpr const char* kRewardSkillPopupAddress = "popups/RewardSkill";
void RegisterMysteryPopups();
