// The skill screen as a player uses it from the main menu: the cards, the description, the
// select button and where the chosen skill lands among the slots.
#include "app/menus/Skills/SkillScreen.h"
#include "tests/app/menus/MenuFixture.h"

namespace {

class SkillScreenTest : public MenuTest {
 public:
  void Charge(std::initializer_list<std::pair<int, int>> charges) {
    for (auto [index, amount] : charges) {
      profile.UltiStat[static_cast<std::size_t>(index)].Amount = amount;
      profile.UltiStat[static_cast<std::size_t>(index)].IsUnlock = true;
    }
  }
  // Opens the screen as the skill icon of `slot` holding `skill` does.
  SkillScreen& OpenFrom(int slot, int skill) {
    MainTabManager::Instance()->SkillChooses = skill;
    MainTabManager::Instance()->IndexSlotSkillChooses = slot;
    MainTabManager::Instance()->ShowOffUIShop(1);
    Until([] { return Top<SkillScreen>() != nullptr; });
    game->Frame();
    return *Top<SkillScreen>();
  }
  EffectClickButton& Select() { return *Top<SkillScreen>()->Tab->Info->SelectButton; }
};

TEST_F(SkillScreenTest, TheSkillsButtonOpensTheFirstSkillDescribed) {
  Charge({{0, 2}});
  StartAtTheMenu();
  Tap("SkillsButton");
  Until([] { return Top<SkillScreen>() != nullptr; });
  game->Frame();
  SkillTabContent& tab = *Top<SkillScreen>()->Tab;
  ASSERT_NE(tab.SelectingSkill, nullptr);
  EXPECT_EQ(tab.SelectingSkill->index, 0);
  EXPECT_EQ(tab.Info->NameSkillTxt->text, "War Drums");
  EXPECT_EQ(tab.Info->RarityTxt->text, "COMMON");
  EXPECT_EQ(tab.Cards[0]->AmountTxt->text, "2");
  EXPECT_TRUE(Select().interactable);
  // A skill never unlocked: grey icon, no charge badge.
  EXPECT_TRUE(tab.Cards[3]->IconSkill->grey);
  EXPECT_FALSE(tab.Cards[3]->AmountIcon->ActiveSelf());
  Shot("skill-screen.png");
}

TEST_F(SkillScreenTest, TheSlotIconsSkillIsPreselectedAndAnEmptySkillCannotBeChosen) {
  Charge({{4, 1}});
  StartAtTheMenu();
  SkillTabContent& tab = *OpenFrom(1, 4).Tab;
  EXPECT_EQ(tab.SelectingSkill, tab.Cards[4]);
  EXPECT_EQ(tab.Info->NameSkillTxt->text, "Hellfire");
  EXPECT_EQ(tab.UISkill->sprite, tab.Cards[4]->IconSkill->sprite);
  Tap("Card3");
  EXPECT_EQ(tab.SelectingSkill, tab.Cards[2]);
  EXPECT_EQ(tab.Info->NameSkillTxt->text, "Gold Rush");
  EXPECT_FALSE(Select().interactable);  // no charges
  Tap("Card5");
  EXPECT_TRUE(Select().interactable);
}

// The select button follows the selection: with none it is off, whatever it was before.
TEST_F(SkillScreenTest, WithNoCardSelectedTheSelectButtonIsOffAndDoesNothing) {
  Charge({{0, 3}});
  StartAtTheMenu();
  OpenFrom(0, 0);
  EXPECT_TRUE(Select().interactable);
  Tap("Back");
  Until([] { return Top<MainMenuController>() != nullptr; });
  SkillTabContent& tab = *OpenFrom(0, 99).Tab;  // a skill the catalogue does not have
  EXPECT_EQ(tab.SelectingSkill, nullptr);
  EXPECT_FALSE(Select().interactable);
  const std::vector<int32_t> selected = Profile().SelectSkill;
  tab.Info->OnClickSelectSkill();
  game->Frame();
  EXPECT_EQ(Profile().SelectSkill, selected);
  EXPECT_NE(Top<SkillScreen>(), nullptr);
}

TEST_F(SkillScreenTest, TheChosenSkillLandsInItsSlot) {
  struct Case {
    std::vector<int32_t> before;
    int slot;
    int skill;
    std::vector<int32_t> after;
    int chosenSlot;
  };
  const Case cases[] = {
      {{5, 2}, 0, 2, {2, 5}, 0},     // already in another slot: the two swap
      {{0, 1}, 2, 3, {0, 1, 3}, 2},  // past the selection: appended
      {{3, 1}, 2, 3, {3, 1}, 0},     // past the selection but selected: its own slot
      {{}, 0, 4, {4}, 0},            // the first skill
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    TearDown();
    SetUp();
    Charge({{c.skill, 1}});
    for (int32_t held : c.before) Charge({{held, 1}});
    profile.SelectSkill = c.before;
    StartAtTheMenu();
    OpenFrom(c.slot, c.skill);
    Tap("Select");
    Until([] { return Top<MainMenuController>() != nullptr; });
    EXPECT_EQ(Profile().SelectSkill, c.after);
    EXPECT_EQ(MainTabManager::Instance()->IndexSlotSkillChooses, c.chosenSlot);
  }
}

}  // namespace
