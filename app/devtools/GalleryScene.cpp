/*
 * Builds a browsable sheet of the game's art, one page at a time, turned by tap, key or a frame
 * count. BuildGallery makes items from picture addresses and effect kinds and has GalleryPagesFor
 * group them; the Gallery component then destroys the old page and builds the next. A page is laid
 * out first, gathering bounds and pending labels; the camera is fitted to those bounds; only then
 * are labels made, because their places are screen positions read through the fitted camera.
 * ClipLoop and EffectShow keep the cells moving between page turns.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "app/devtools/Gallery.h"
#include "app/devtools/GalleryPages.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/anim/ClipSheet.h"
#include "platform/engine/anim/SpriteAssets.h"
#include "platform/engine/fx/EffectPool.h"
#include "platform/engine/fx/StandardEffects.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/engine/views/DefaultViews.h"
#include "platform/engine/views/UnitView.h"
#include "platform/engine/views/ViewTemplates.h"
#include "platform/engine/world/GroundLayer.h"

using namespace Engine;

namespace {

constexpr float kPitch = 52;            // degrees below the horizon, as in battle
constexpr float kColumnSpacing = 3.4f;  // world units between clips
// A name's index is also the clip number handed to ClipLoop, so the order must match the
// animator's clips and the length must match kClips.
const char* const kClipNames[] = {"Idle", "Walk", "Attack", "Die", "Victory", "Skill"};
constexpr int kClips = 6;
const char* const kEffectKinds[] = {"burst",     "trail", "smoke",  "fire", "sparks",
                                    "hit-flash", "dust",  "debris", "magic"};
// UI reference size; Label uses its width to turn screen pixels into canvas units.
const Vector2 kCanvas{1280, 720};

// The pictures under an art folder as gallery items of the views that show them. Pictures
// another view address shows (the test troops' sheets) are left out.
std::vector<GalleryItem> ItemsUnder(const std::string& artPrefix, const std::string& viewPrefix, bool units) {
  std::vector<GalleryItem> items;
  for (const auto& address : Assets::AddressesUnder(artPrefix)) {
    if (!address.ends_with(".png")) continue;
    GalleryItem item;
    // Swaps the prefix and drops the four characters of ".png": "art/units/troops/sword-3.png" has
    // 28 characters and a prefix of 17, so 7 are kept, giving "views/troops/sword-3".
    item.view = viewPrefix + address.substr(artPrefix.size(), address.size() - artPrefix.size() - 4);
    if (units && UnitSheetAddress(item.view) != address) continue;
    item.label = GalleryLabel(item.view);
    const ManifestEntry* e = Assets::Entry(address);
    // Reading sizes can throw on a malformed footprint or number. The item is still listed, with
    // what was set before the throw and defaults for the rest, so one bad picture does not stop
    // the gallery.
    try {
      if (units) {
        item.height = ClipSheet::ForSprite(address).WorldSize().y;
      } else if (const std::string fp = e->Field("footprint"); !fp.empty()) {
        // A JSON array, width first, then depth. With a footprint 4 wide and a picture of 600
        // pixels at 100 per unit, the candidates below are 4, 6 and 8.5, so the width becomes 8.5.
        const auto size = nlohmann::json::parse(fp);
        const auto picture = LoadSpriteNow(address);
        const float ppu = std::stof(e->Field("pixelsPerUnit", "1"));
        // Wide enough for the picture and for its label.
        item.width = std::max({size.at(0).get<float>(), picture ? picture->Width() / ppu : 0.0f, 8.5f});
        item.height = picture ? picture->Height() / ppu : 3;
        item.depth = size.at(1).get<float>();
      }
    } catch (const std::exception&) {
    }  // the view says what is wrong when it is built
    items.push_back(std::move(item));
  }
  return items;
}

// Restarts a clip that does not loop a moment after it ends, so every cell keeps moving.
class ClipLoop : public Component {
 public:
  // Assigned after AddComponent returns, which is why it is read in OnFirstFrame.
  int clip = 0;

 protected:
  void OnFirstFrame() override {
    // An object placed without a template has no UnitView. No finish callback is registered then,
    // so wait_ stays 0 and OnUpdate never reaches the null animator_.
    auto* view = GetComponent<UnitView>();
    if (!view) return;
    animator_ = &view->Animator();
    animator_->Play(clip);
    animator_->OnClipFinished([this](int) { wait_ = 0.7f; });
  }
  void OnUpdate() override {
    // Counts down only while positive, so the frame that brings it to zero or below restarts the
    // clip once; the next finish arms it again.
    if (wait_ > 0 && (wait_ -= Time::DeltaTime()) <= 0) animator_->Restart();
  }

 private:
  ClipAnimator* animator_ = nullptr;
  float wait_ = 0;
};

// Grass with patches and speckle.
// Plays an effect kind over and over; the trail rides a point going round in a circle.
class EffectShow : public Component {
 public:
  std::string kind;

 protected:
  void OnUpdate() override {
    const EmitterSpec* spec = EffectPool::Find(kind);
    if (!spec) return;
    time_ += Time::DeltaTime();
    if (kind == "trail") {
      if (!rider_) {
        // Made once, as a child of this spot, so the circle below is centred on the cell and the
        // trail stays attached to the same moving object.
        rider_ = &Object().GetWorld().CreateObject("Rider", &GetTransform());
        EffectPool::Current().Attach(kind, *rider_);
      }
      // A circle of radius 1.2 at 4 radians a second, about 1.6 seconds a turn, bobbing twice per
      // turn between heights 0.8 and 1.2.
      rider_->GetTransform().localPosition = {std::cos(time_ * 4) * 1.2f, 1 + std::sin(time_ * 8) * 0.2f,
                                              std::sin(time_ * 4) * 1.2f};
      return;
    }
    // A looping effect is started once, while effect_ is still null. One that does not loop starts
    // on the first update, as wait_ begins at 0, and again every 0.45 seconds.
    if (spec->loop ? !effect_ : (wait_ -= Time::DeltaTime()) <= 0) {
      effect_ = &EffectPool::Current().Play(kind, GetTransform().Position() + Vector3(0, 0.3f, 0));
      wait_ = 0.45f;
    }
  }

 private:
  GameObject* rider_ = nullptr;
  Effect* effect_ = nullptr;
  float time_ = 0, wait_ = 0;
};

std::shared_ptr<Sprite> MeadowSprite() {
  return PaintSprite(512, [](float u, float v) {
    const float pi = 3.14159265f;
    // The slow first term makes the patches and the two fast ones the speckle. Their weights add
    // up to 0.38, so n stays between 0.12 and 0.88, inside the two greens.
    const float n = 0.5f + 0.2f * std::sin(u * pi * 5 + std::sin(v * pi * 3) * 1.5f) * std::cos(v * pi * 6) +
                    0.12f * std::sin(u * pi * 41 + v * pi * 23) * std::sin(v * pi * 37 - u * pi * 17) +
                    0.06f * std::sin(u * pi * 97 - v * pi * 61);
    return Color::Lerp(Color(0.27f, 0.42f, 0.19f), Color(0.34f, 0.5f, 0.22f), n);
  });
}

class Gallery : public Component {
 public:
  // BuildGallery fills these four after adding the component; Show uses camera and canvas
  // unchecked, so they must be set before the first frame.
  std::vector<GalleryPage> pages;
  GalleryLimits limits;
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;

 protected:
  void OnFirstFrame() override {
    // Both handlers capture this, so OnDestroy has to unsubscribe them before the component goes
    // away.
    tap_ = Input::OnFingerUp([this](const Touch&) { Show(page_ + 1); });
    key_ = Input::OnKey([this](const std::string& key) {
      if (key == "Right" || key == "PageDown" || key == "Space") Show(page_ + 1);
      // Adds the page count before stepping back, because % keeps a negative sign: from page 0 of
      // 7 this asks for 6, the last page, not -1.
      if (key == "Left" || key == "PageUp") Show(page_ + static_cast<int>(pages.size()) - 1);
    });
    Show(0);
  }
  void OnDestroy() override {
    Input::Unsubscribe(tap_);
    Input::Unsubscribe(key_);
  }
  void OnUpdate() override {
    // Show resets the count, so a page reached by hand also gets its full time.
    if (++frames_ >= kGalleryFramesPerPage) Show(page_ + 1);
  }

 private:
  void Show(int page) {
    if (pages.empty()) return;
    page_ = page % static_cast<int>(pages.size());
    frames_ = 0;
    World& world = Object().GetWorld();
    // World objects and labels hang under two separate roots, since labels belong to the canvas;
    // both go before the new page is made.
    if (content_) world.Destroy(*content_);
    if (labels_) world.Destroy(*labels_);
    content_ = &world.CreateObject("Page", &GetTransform());
    labels_ = &CreateUi(*canvas, "Labels", UiBox::Fill());
    const GalleryPage& p = pages[static_cast<std::size_t>(page_)];
    std::vector<Vector3> bounds;
    const bool units = p.kind == GalleryKind::Units;
    if (units) LayUnits(p, bounds);
    if (p.kind == GalleryKind::Buildings) LayBuildings(p, bounds);
    if (p.kind == GalleryKind::Effects) LayEffects(p, bounds);
    // Only unit pages pass a minimum distance. It is still 0 on the first of them, which is
    // therefore framed by its bounds alone.
    const float fitted = Fit(bounds, units ? unitDistance_ : 0);
    // The first unit page (foot soldiers) sets the scale of the others, so bosses look big.
    if (units && unitDistance_ == 0) unitDistance_ = fitted;
    for (const auto& [text, at, size] : pending_) Label(text, at, size);
    pending_.clear();
    Title(p.title + "  " + std::to_string(page_ + 1) + " / " + std::to_string(pages.size()));
  }

  // Places a view under the current page, or an empty object with the view's name when no template
  // is found. The position is local, yet the layouts give Fit and Label the same numbers as world
  // points, so the gallery and page objects must stay at the origin.
  GameObject& Place(const std::string& view, Vector3 at) {
    auto source = ViewTemplates::Find(view);
    GameObject& object = source ? Object().GetWorld().Instantiate(source, &content_->GetTransform())
                                : Object().GetWorld().CreateObject(view, &content_->GetTransform());
    object.GetTransform().localPosition = at;
    return object;
  }

  // The area is centred on the object, so the centre and size given here describe the whole patch.
  void Ground(Vector3 centre, Vector2 size) {
    GameObject& ground = Object().GetWorld().CreateObject("Ground", &content_->GetTransform());
    ground.GetTransform().localPosition = centre;
    auto& layer = ground.AddComponent<GroundLayer>();
    layer.sprite = meadow_;
    layer.area = {-size.x / 2, -size.y / 2, size.x, size.y};
  }

  // Rows run from z = 0 toward the camera, so the first item stands farthest back. The page must
  // hold at least one item, because the headings are placed from items.front().
  void LayUnits(const GalleryPage& p, std::vector<Vector3>& bounds) {
    float z = 0;
    const float left = -kColumnSpacing * 0.5f;
    for (const auto& item : p.items) {
      // Leaves room for the unit's height before setting its feet. With a row depth of 3 and 1 of
      // it behind, the feet stand at -1 and the next row starts at -3.
      z -= GalleryRowBehind(item);
      for (int c = 0; c < kClips; ++c) {
        const Vector3 at{static_cast<float>(c) * kColumnSpacing + kColumnSpacing, 0, z};
        Place(item.view, at).AddComponent<ClipLoop>().clip = c;
        bounds.push_back(at + Vector3(0, item.height, 0));
      }
      pending_.push_back({item.label, {left, 0.2f, z}, 22});
      // Keeps space for the row label, whose width is not known until its text is measured.
      bounds.push_back({left - 3.2f, 0, z});
      z -= GalleryRowDepth(item) - GalleryRowBehind(item);
    }
    // The ground reaches well past the cells to fill the view's edges: for z = -16 the centre is 2
    // and the depth 56, so it covers -26 to 30, with more on the far side where the camera sees
    // farther.
    const float width = kColumnSpacing * (kClips + 2) + 4;
    Ground({width / 2 - 4, 0, z / 2 + 10}, {width + 60, -z + 40});
    const GalleryItem& back = p.items.front();
    for (int c = 0; c < kClips; ++c) {
      // Headings float above the heads of the back row, at the depth of its feet, so they clear
      // the tallest picture there.
      const Vector3 head{static_cast<float>(c) * kColumnSpacing + kColumnSpacing, back.height + 0.7f,
                         -GalleryRowBehind(back)};
      pending_.push_back({kClipNames[c], head, 20});
      bounds.push_back(head + Vector3(0, 0.6f, 0));
    }
  }

  void LayBuildings(const GalleryPage& p, std::vector<Vector3>& bounds) {
    // Starting from zero keeps the origin inside the ground even if every building stands to one
    // side of it.
    Vector3 lo{0, 0, 0}, hi{0, 0, 0};
    for (const auto& item : p.items) {
      const Vector3 at{item.x, 0, item.z};
      Place(item.view, at);
      const Vector3 front = at + Vector3(0, 0, -item.depth / 2 - 1.2f);
      pending_.push_back({item.label, front, 20});
      bounds.push_back(front);
      bounds.push_back(at + Vector3(-item.width / 2, 0, 0));
      bounds.push_back(at + Vector3(item.width / 2, 0, 0));
      bounds.push_back(front + Vector3(-item.width / 2, 0, 0));
      bounds.push_back(front + Vector3(item.width / 2, 0, 0));
      bounds.push_back(at + Vector3(0, item.height * 0.8f, item.depth / 2));
      lo = {std::min(lo.x, at.x - item.width / 2), 0, std::min(lo.z, at.z - item.depth / 2)};
      hi = {std::max(hi.x, at.x + item.width / 2), 0, std::max(hi.z, at.z + item.depth / 2)};
    }
    Ground((lo + hi) * 0.5f + Vector3(0, 0, 10), {hi.x - lo.x + 60, hi.z - lo.z + 40});
  }

  void LayEffects(const GalleryPage& p, std::vector<Vector3>& bounds) {
    constexpr int kColumns = 5;
    constexpr float kSpacing = 3.5f;
    for (std::size_t i = 0; i < p.items.size(); ++i) {
      // Fills rows of five from left to right: item 7 gets column 2, row 1, so x = 7 and z = -3.5.
      const Vector3 at{static_cast<float>(i % kColumns) * kSpacing, 0, -static_cast<float>(i / kColumns) * kSpacing};
      GameObject& spot = Object().GetWorld().CreateObject(p.items[i].view, &content_->GetTransform());
      spot.GetTransform().localPosition = at;
      spot.AddComponent<EffectShow>().kind = p.items[i].view;
      pending_.push_back({p.items[i].label, at + Vector3(0, 0, -1.6f), 20});
      bounds.push_back(at + Vector3(-2, 0, -1.8f));
      bounds.push_back(at + Vector3(2, 2.5f, 1));
    }
    Ground({kSpacing * 2, 0, -kSpacing / 2 + 10}, {kSpacing * kColumns + 60, kSpacing * 2 + 40});
  }

  // Moves the camera back along its view until every point is on screen with a margin, but at
  // least `minimum` away; answers the distance that fits.
  float Fit(const std::vector<Vector3>& points, float minimum) {
    // Starts from the first point, so points must not be empty.
    Vector3 lo = points.front(), hi = points.front();
    for (const auto& q : points) {
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
    }
    const Vector3 centre = (lo + hi) * 0.5f;
    Transform& eye = camera->GetTransform();
    eye.localRotation = Quaternion::Euler(kPitch, 0, 0);
    const Vector3 back = eye.localRotation * Vector3::Forward();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    auto fits = [&](float distance) {
      eye.localPosition = centre - back * distance;
      for (const auto& q : points) {
        const Vector3 s = camera->WorldToScreenPoint(q);
        // Rejects points at or before the near plane, then keeps side and bottom margins. The
        // larger gap above 84% of the height leaves room for the title bar.
        if (s.z <= camera->nearClip || s.x < w * 0.04f || s.x > w * 0.96f || s.y < h * 0.05f || s.y > h * 0.84f)
          return false;
      }
      return true;
    };
    // Bisects between a near distance taken as too close and a far one taken as fitting, starting
    // at 201. This relies on every greater distance fitting once one does. If none fits, the
    // result stays 400.
    float nearD = 2, farD = 400;
    for (int i = 0; i < 40; ++i) {
      const float mid = (nearD + farD) / 2;
      (fits(mid) ? farD : nearD) = mid;
    }
    // The search leaves the camera at the last distance it tried, so it is set again here. The
    // fitted distance is returned without the minimum applied.
    eye.localPosition = centre - back * std::max(farD, minimum);
    return farD;
  }

  void Label(const std::string& text, Vector3 world, float size) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    // On a screen 1920 wide the scale is 1.5, so pixel 960 becomes canvas position 640.
    const float scale = static_cast<float>(Screen::Width()) / kCanvas.x;
    GameObject& box = CreateUi(*labels_, text, UiBox::At({0, 0}, {10, size + 12}, {s.x / scale, s.y / scale}));
    AddImage(box, nullptr, Color(0.06f, 0.07f, 0.1f, 0.45f));
    GameObject& line = CreateUi(box, "Text", UiBox::Fill());
    Text& label = AddText(line, text, size, Color(1, 0.93f, 0.75f));
    label.bold = true;
    label.SetOutline(Color(0.1f, 0.07f, 0.04f), 2).SetShadow(Color(0, 0, 0, 0.5f), {1, -2});
    // The width of 10 given above is a placeholder; the box takes its real width once the text can
    // be measured.
    box.GetComponent<RectTransform>()->sizeDelta.x = label.PreferredSize().x + 24;
  }

  void Title(const std::string& text) {
    GameObject& bar = CreateUi(*labels_, "Title", UiBox::At({0.5f, 1}, {1280, 64}, {0, -32}));
    AddImage(bar, nullptr, Color(0.06f, 0.07f, 0.1f, 0.8f));
    GameObject& line = CreateUi(bar, "Text", UiBox::Fill());
    Text& title = AddText(line, text + "   \u00b7   tap or \u2192 for the next page", 30, Color(1, 0.86f, 0.5f));
    title.bold = true;
    title.SetOutline(Color(0.1f, 0.07f, 0.04f), 2);
  }

  struct PendingLabel {
    std::string text;
    Vector3 at;
    float size;
  };
  std::vector<PendingLabel> pending_;
  GameObject* content_ = nullptr;
  GameObject* labels_ = nullptr;
  int page_ = 0, frames_ = 0;
  float unitDistance_ = 0;
  // Painted once per gallery and shared by the ground of every page.
  std::shared_ptr<Sprite> meadow_ = MeadowSprite();
  InputSubscription tap_ = 0, key_ = 0;
};

void BuildGallery(World& world) {
  // Pages look up view templates and effect kinds by name, so both sets are registered before any
  // page is shown.
  RegisterDefaultViews();
  DefineStandardEffects();
  GameObject& eye = world.CreateObject("Main Camera");
  auto& camera = eye.AddComponent<Camera>();
  camera.backgroundColor = Color(0.14f, 0.2f, 0.12f);
  camera.fieldOfView = 40;
  GameObject& canvas = world.CreateObject("Canvas");
  CreateCanvas(canvas, kCanvas, 0, 0);
  auto& gallery = world.CreateObject("Gallery").AddComponent<Gallery>();
  gallery.camera = &camera;
  gallery.canvas = &canvas;
  // Troops lead the list, ahead of the enemies, because the first unit page sets the scale for
  // later ones.
  auto units = ItemsUnder("art/units/troops/", "views/troops/", true);
  auto enemies = ItemsUnder("art/units/enemies/", "views/enemies/", true);
  units.insert(units.end(), enemies.begin(), enemies.end());
  std::vector<GalleryItem> effects;
  for (const char* kind : kEffectKinds) effects.push_back({kind, GalleryLabel(kind)});
  gallery.pages =
      GalleryPagesFor(units, ItemsUnder("art/buildings/", "views/buildings/", false), effects, gallery.limits);
}

}  // namespace

void RegisterGalleryScene() { Assets::RegisterScene(kGalleryScene, BuildGallery); }
