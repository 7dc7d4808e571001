// The mystery prize as a player meets it: the free spin of a new day, one claim per spin, the
// ad variant's rest, and the skill reward reveal a skill prize opens.
#include "app/menus/Mystery/MysteryPopups.h"
#include "platform/engine/Time.h"
#include "tests/app/menus/MenuFixture.h"

namespace {

class MysteryTest : public MenuTest {
 public:
  // A new day after enough battles: the main menu offers the free spin.
  void StartWithTheFreeSpin() {
    profile.MatchNumber = 3;
    profile.CurDay = static_cast<int32_t>(Day - 1);
    StartAtTheMenu();
    Until([] { return Top<MysteryPopup>() != nullptr; });
    game->Frame();
  }
  // Spins and waits for the winner to stand in the middle.
  MysteryPopup& SpinToTheEnd(const char* button) {
    Tap(button);
    MysteryPopup& popup = *Top<MysteryPopup>();
    EXPECT_TRUE(popup.StartSpin);
    Until([&popup] { return !popup.StartSpin; }, 1200);
    return popup;
  }
  // The game's own time since start moves on by that much, as a long frame would move it.
  void Seconds(int seconds) {
    Engine::Time::BeginFrame(static_cast<float>(seconds));
    game->Frame();
  }
  // The winner's row made into the given prize, so a claim grants a known amount.
  static void Rig(MysteryPopup& popup, Progression::MysteryResource resource, int amount) {
    popup.ItemCollect->CurData.Resource = resource;
    popup.ItemCollect->CurData.MysteryType = Progression::MysteryItemType::NONE;
    popup.ItemCollect->CurData.amount = amount;
    popup.ItemCollect->CurData.Types = {SkillType::ATTACK};
  }
};

TEST_F(MysteryTest, TheFreeSpinStopsOnItsWinnerAndClaimsOnceEvenWhenTappedTwice) {
  StartWithTheFreeSpin();
  MysteryPopup& popup = SpinToTheEnd("SpinFree");
  EXPECT_TRUE(popup.ItemCollect->OnSelect);
  EXPECT_LE(std::abs(popup.ItemCollect->Cach->AnchoredPosition().x), popup.DistanceToStop);
  EXPECT_TRUE(popup.ButtonClaim->Object().ActiveSelf());
  for (int i = 0; i < 60; ++i) game->Frame();
  Shot("mystery-stopped.png");
  Rig(popup, Progression::MysteryResource::COIN, 40);
  const int before = Profile().Coin;
  EffectClickButton* claim = ButtonNamed("Claim");
  ASSERT_NE(claim, nullptr);
  claim->Click();
  claim->Click();  // the second tap of an impatient player
  game->Frame();
  EXPECT_EQ(Profile().Coin, before + 40);
  // A free claim turns the popup into the ad variant at once, without a rest.
  EXPECT_TRUE(popup.IsAdsContent);
  EXPECT_FALSE(popup.IsWatchADs);
  EXPECT_TRUE(popup.ButtonWatchAds->Object().ActiveSelf());
  EXPECT_FALSE(popup.ButtonClaim->Object().ActiveSelf());
}

TEST_F(MysteryTest, AClaimInTheAdVariantRestsTheAdButtonThirtySeconds) {
  StartWithTheFreeSpin();
  MysteryPopup& popup = *Top<MysteryPopup>();
  popup.CreateContentAds();
  popup.SpinWatchAds();  // as the video's reward starts it
  Until([&popup] { return !popup.StartSpin; }, 1200);
  Rig(popup, Progression::MysteryResource::GEM, 2);
  popup.Claim();
  game->Frame();
  EXPECT_EQ(Profile().Gem, 2);
  EXPECT_FALSE(popup.ButtonWatchAds->interactable);
  EXPECT_EQ(popup.TimeCountTxt->text, "30s");
  Seconds(12);
  EXPECT_EQ(popup.TimeCountTxt->text, "18s");
  // Closed and reopened from the main menu, the rest has kept counting.
  popup.ClosePopup();
  Seconds(8);
  Tap("Mystery");
  Until([] { return Top<MysteryPopup>() != nullptr; });
  game->Frame();
  EXPECT_FALSE(popup.ButtonWatchAds->interactable);
  EXPECT_EQ(popup.TimeCountTxt->text, "10s");
  Seconds(10);
  EXPECT_TRUE(popup.ButtonWatchAds->interactable);
  EXPECT_FALSE(popup.TimeCountTxt->Object().ActiveSelf());
}

TEST_F(MysteryTest, ASkillPrizeIsGrantedAtOnceAndRevealedTapByTap) {
  StartWithTheFreeSpin();
  MysteryPopup& popup = SpinToTheEnd("SpinFree");
  Rig(popup, Progression::MysteryResource::SKILL, 3);
  Tap("Claim");
  Until([] { return Top<ClaimRewardSkillPopup>() != nullptr; });
  int charged = -1;
  for (std::size_t i = 0; i < Profile().UltiStat.size(); ++i)
    if (Profile().UltiStat[i].Amount == 3 && Profile().UltiStat[i].IsUnlock) charged = static_cast<int>(i);
  ASSERT_GE(charged, 3);  // an attack skill
  ClaimRewardSkillPopup& reveal = *Top<ClaimRewardSkillPopup>();
  Until([&reveal] { return reveal.OrbReady; });
  EXPECT_TRUE(Played("audio/ui/orb-chime.wav"));
  Shot("reward-orb.png");
  Tap("OpenOrb");
  Until([&reveal] { return reveal.CanClick; });
  EXPECT_TRUE(Played("audio/ui/orb-open.wav"));
  EXPECT_EQ(reveal.Cards[0]->AmountTxt->text, "x3");
  Shot("reward-card.png");
  Tap("NextCard");
  for (int i = 0; i < 60; ++i) game->Frame();
  EXPECT_GT(reveal.BtnConfirm->alpha, 0.9f);
  Tap("Confirm");
  Until([] { return Top<MysteryPopup>() != nullptr; });
  EXPECT_EQ(Profile().UltiStat[static_cast<std::size_t>(charged)].Amount, 3);
}

}  // namespace
