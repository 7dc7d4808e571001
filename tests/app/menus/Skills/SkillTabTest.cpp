// The troop screen's skill tab as a player uses it from the main menu: the cards, the
// description, the select button and where the chosen skill lands among the slots.
#include "app/menus/Skills/SkillTab.h"
#include "app/menus/Troops/ShopTroopManager.h"
#include "tests/app/menus/MenuFixture.h"

namespace {

class SkillTabTest : public MenuTest {
 public:
  void Charge(std::initializer_list<std::pair<int, int>> charges) {
    for (auto [index, amount] : charges) {
      profile.UltiStat[static_cast<std::size_t>(index)].Amount = amount;
      profile.UltiStat[static_cast<std::size_t>(index)].IsUnlock = true;
    }
  }
  // Opens the tab as the skill icon of `slot` holding `skill` does.
  ShopTroopManager& OpenFrom(int slot, int skill) {
    MainTabManager::Instance()->SkillChooses = skill;
    MainTabManager::Instance()->IndexSlotSkillChooses = slot;
    MainTabManager::Instance()->ShowOffUIShop(1);
    return Shown();
  }
  ShopTroopManager& Shown() {
    Until([] { return Top<ShopTroopManager>() && Top<ShopTroopManager>()->CurToggle == 1; });
    for (int i = 0; i < 30; ++i) game->Frame();  // the side panels slide in
    return *Top<ShopTroopManager>();
  }
  static SkillTabContent& List(ShopTroopManager& screen) {
    return *static_cast<SkillTabContent*>(screen.TabContains[1].TabContent);
  }
  static SkillInfoContent& Info(ShopTroopManager& screen) {
    return *static_cast<SkillInfoContent*>(screen.TabContains[1].InfoContent);
  }
  EffectClickButton& Select() { return *Info(*Top<ShopTroopManager>()).SelectButton; }
};

TEST_F(SkillTabTest, TheSkillsButtonOpensTheTroopScreensSkillTabOnTheFirstSkill) {
  Charge({{0, 2}});
  StartAtTheMenu();
  Tap("SkillsButton");
  ShopTroopManager& screen = Shown();
  SkillTabContent& list = List(screen);
  ASSERT_NE(screen.SelectingSkill, nullptr);
  EXPECT_EQ(screen.SelectingSkill->index, 0);
  EXPECT_EQ(Info(screen).NameSkillTxt->text, "War Drums");
  EXPECT_EQ(Info(screen).RarityTxt->text, "COMMON");
  EXPECT_EQ(list.Cards[0]->AmountTxt->text, "2");
  EXPECT_TRUE(Select().interactable);
  // Only the skill tab's parts show: nothing of the troops' list or panel beneath.
  EXPECT_FALSE(screen.TabContains[0].TabContent->Object().ActiveInHierarchy());
  EXPECT_FALSE(screen.TabContains[0].InfoContent->Object().ActiveInHierarchy());
  // The middle shows the skill alone: no troop, no stars.
  EXPECT_TRUE(screen.MiddleSkill->ActiveInHierarchy());
  EXPECT_EQ(screen.SkillModel->sprite, list.Cards[0]->IconSkill->sprite);
  EXPECT_FALSE(screen.MiddleTroop->ActiveSelf());
  // A skill never unlocked: grey icon, no charge badge.
  EXPECT_TRUE(list.Cards[3]->IconSkill->grey);
  EXPECT_FALSE(list.Cards[3]->AmountIcon->ActiveSelf());
  Shot("skill-tab.png");
  // The troops' tab takes the screen back: the skill list and panel leave, the troop returns.
  Tap("Tab0");
  EXPECT_FALSE(list.Object().ActiveSelf());
  EXPECT_FALSE(Info(screen).Object().ActiveSelf());
  EXPECT_FALSE(screen.MiddleSkill->ActiveSelf());
  EXPECT_TRUE(screen.MiddleTroop->ActiveSelf());
  Tap("Tab1");
  EXPECT_TRUE(list.Object().ActiveSelf());
  EXPECT_EQ(screen.SelectingSkill, list.Cards[0]);
}

TEST_F(SkillTabTest, TheSlotIconsSkillIsPreselectedAndAnEmptySkillCannotBeChosen) {
  Charge({{4, 1}});
  StartAtTheMenu();
  ShopTroopManager& screen = OpenFrom(1, 4);
  SkillTabContent& list = List(screen);
  EXPECT_EQ(screen.SelectingSkill, list.Cards[4]);
  EXPECT_EQ(Info(screen).NameSkillTxt->text, "Hellfire");
  EXPECT_EQ(screen.SkillModel->sprite, list.Cards[4]->IconSkill->sprite);
  Tap("Card3");
  EXPECT_EQ(screen.SelectingSkill, list.Cards[2]);
  EXPECT_EQ(Info(screen).NameSkillTxt->text, "Gold Rush");
  EXPECT_FALSE(Select().interactable);  // no charges
  Shot("skill-tab-no-charges.png");
  Tap("Card5");
  EXPECT_TRUE(Select().interactable);
}

// The select button follows the selection: with none it is off, whatever it was before.
TEST_F(SkillTabTest, WithNoCardSelectedTheSelectButtonIsOffAndDoesNothing) {
  Charge({{0, 3}});
  StartAtTheMenu();
  OpenFrom(0, 0);
  EXPECT_TRUE(Select().interactable);
  Tap("Back");
  Until([] { return Top<MainMenuController>() != nullptr; });
  ShopTroopManager& screen = OpenFrom(0, 99);  // a skill the catalogue does not have
  EXPECT_EQ(screen.SelectingSkill, nullptr);
  EXPECT_FALSE(screen.MiddleSkill->ActiveSelf());
  EXPECT_FALSE(Select().interactable);
  const std::vector<int32_t> selected = Profile().SelectSkill;
  Info(screen).OnClickSelectSkill();
  game->Frame();
  EXPECT_EQ(Profile().SelectSkill, selected);
  EXPECT_NE(Top<ShopTroopManager>(), nullptr);
}

TEST_F(SkillTabTest, TheChosenSkillLandsInItsSlot) {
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
    Tap("SelectSkill");
    Until([] { return Top<MainMenuController>() != nullptr; });
    EXPECT_EQ(Profile().SelectSkill, c.after);
    EXPECT_EQ(MainTabManager::Instance()->IndexSlotSkillChooses, c.chosenSlot);
  }
}

}  // namespace
