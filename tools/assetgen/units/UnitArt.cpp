#include "units/UnitArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <thread>
#include <vector>

#include "units/Art.h"
#include "units/Figure.h"
#include "units/Mount.h"
#include "units/Sheet.h"

namespace Units {

namespace {

std::string SheetAddress(const std::string& view) { return "art/units/" + view + ".png"; }
std::string PortraitAddress(const std::string& view) { return "art/portraits/" + view + ".png"; }

// How far a rig's frames may reach from the foot, in reference pixels.
double Reach(Rig rig) { return rig == Rig::Humanoid || rig == Rig::Spark ? 90 : 96; }

// A soldier's sheet has 40 pixels to the world unit (crisp when zoomed in). Bosses
// are drawn at most this much larger in pixels, and declare fewer pixels to the
// unit instead, which keeps their sheets within reason.
constexpr double kPixelsPerUnit = 40;
constexpr double kMostPixelScale = 1.7;

// The menus stand troops about 3.4 times their battle size on the troop screen; a portrait
// sheet holds only the idle clip, drawn that much finer, so the menus show it close to 1:1.
constexpr double kPortraitZoom = 3.5;
constexpr std::array<ClipSpec, 1> kPortraitClips{kClips[0]};
static_assert(kPortraitClips[0].clip == Clip::Idle);

// World units one walk loop covers.
double Stride(const UnitKind& kind) {
  constexpr double kSparkGlide = 40;
  double pixels = kSparkGlide;
  switch (kind.rig) {
    case Rig::Humanoid:
      pixels = WalkStride(kind.motion, kind.build);
      break;
    case Rig::Rider:
      pixels = GallopStride(kind.mount);
      break;
    case Rig::Catapult:
      pixels = RollStride(kind);
      break;
    case Rig::Spark:
      break;
  }
  return pixels * kind.scale / kPixelsPerUnit;
}

void DrawFrame(const UnitKind& kind, cairo_t* cr, Clip clip, double t) {
  // Close to one outline width on screen at every size, a little bolder for the big ones.
  const Ink ink{cr, 2.8 * (1 + 0.15 * (kind.scale - 1)) / kind.scale};
  switch (kind.rig) {
    case Rig::Humanoid:
      DrawHumanoid(ink, kind.build, kind.look, HumanPose(kind.motion, clip, t));
      break;
    case Rig::Rider:
      DrawRider(ink, kind, clip, t);
      break;
    case Rig::Spark:
      DrawSpark(ink, kind, clip, t);
      break;
    case Rig::Catapult:
      DrawCatapult(ink, kind, clip, t);
      break;
  }
}

SheetPlan BattlePlan(const UnitKind& kind) {
  const double pixelScale = std::min(kind.scale, kMostPixelScale);
  SheetPlan plan;
  plan.pixelScale = pixelScale;
  plan.pixelsPerUnit = kPixelsPerUnit * pixelScale / kind.scale;
  plan.stride = Stride(kind);
  plan.reach = Reach(kind.rig);
  return plan;
}

// The battle sheet's framing, zoom times finer: the menus fit and stand it exactly as before.
SheetPlan PortraitPlan(const UnitKind& kind, const nlohmann::json& battle) {
  SheetPlan plan = BattlePlan(kind);
  plan.pixelScale *= kPortraitZoom;
  plan.pixelsPerUnit *= kPortraitZoom;
  plan.clips = kPortraitClips;
  auto finer = [](const nlohmann::json& v) { return int(std::lround(v.get<double>() * kPortraitZoom)); };
  plan.cell =
      CellFrame{finer(battle["cell"][0]), finer(battle["cell"][1]), finer(battle["foot"][0]), finer(battle["foot"][1])};
  return plan;
}

// One sheet to draw: its address and how.
struct SheetJob {
  std::string address;
  const UnitKind* kind;
  SheetPlan plan;
};

// Draws the sheets a few at a time in parallel (each holds all its frames while it fits its cell),
// hands them to the sink in order and returns their layouts by address.
std::map<std::string, nlohmann::json> DrawSheets(const std::vector<SheetJob>& jobs, AssetSink& sink) {
  auto draw = [](const SheetJob& job) {
    const UnitKind& kind = *job.kind;
    return DrawClipSheet(job.plan, [&kind](cairo_t* cr, Clip clip, int, double t) { DrawFrame(kind, cr, clip, t); });
  };
  const std::size_t lanes = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::map<std::string, nlohmann::json> layouts;
  for (std::size_t first = 0; first < jobs.size(); first += lanes) {
    const std::size_t last = std::min(jobs.size(), first + lanes);
    std::vector<std::future<ClipSheet>> drawing;
    for (std::size_t i = first; i < last; ++i)
      drawing.push_back(std::async(std::launch::async, draw, std::cref(jobs[i])));
    for (std::size_t i = first; i < last; ++i) {
      const ClipSheet sheet = drawing[i - first].get();
      const std::string& address = jobs[i].address;
      if (!sheet.problem.empty()) sink.Fail(address, sheet.problem);
      if (sheet.picture) sink.AddPicture(address, sheet.picture->surface, {{"sheet", sheet.layout}});
      layouts[address] = sheet.layout;
    }
  }
  return layouts;
}

}  // namespace

}  // namespace Units

void GenerateUnitArt(const GenContext& context) {
  using namespace Units;
  std::vector<UnitKind> kinds = TroopKinds();
  const std::size_t troops = kinds.size();
  for (auto more : {EnemyKinds, TutorialEnemyKinds})
    for (UnitKind& k : more()) kinds.push_back(std::move(k));
  std::vector<SheetJob> battle;
  for (const UnitKind& kind : kinds) battle.push_back({SheetAddress(kind.view), &kind, BattlePlan(kind)});
  const auto layouts = DrawSheets(battle, context.sink);
  // The menus show only our troops, in portraits framed as their battle sheets are.
  std::vector<SheetJob> portraits;
  for (std::size_t i = 0; i < troops; ++i) {
    const nlohmann::json& framing = layouts.at(battle[i].address);
    if (!framing.is_null())
      portraits.push_back({PortraitAddress(kinds[i].view), &kinds[i], PortraitPlan(kinds[i], framing)});
  }
  DrawSheets(portraits, context.sink);
  // A shared sheet is one more entry naming the drawn file: no second copy in memory.
  for (const SameSheet& same : SharedSheets())
    context.sink.AddEntry(SheetAddress(same.view), "sprite",
                          {{"file", SheetAddress(same.drawn)}, {"sheet", layouts.at(SheetAddress(same.drawn))}});
}
