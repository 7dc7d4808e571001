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
#include "platform/engine/fx/StandardEffects.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/engine/views/DefaultViews.h"
#include "platform/engine/views/UnitView.h"
#include "platform/engine/views/ViewTemplates.h"

using namespace Engine;

namespace {

constexpr float kPitch = 52;            // degrees below the horizon, as in battle
constexpr float kColumnSpacing = 3.4f;  // world units between clips
constexpr float kPageDepth = 17;
const char* const kClipNames[] = {"Idle", "Walk", "Attack", "Die", "Victory", "Skill"};
constexpr int kClips = 6;
const Vector2 kCanvas{1280, 720};

std::vector<GalleryItem> ItemsUnder(const std::string& artPrefix, const std::string& viewPrefix) {
  std::vector<GalleryItem> items;
  for (const auto& address : Assets::AddressesUnder(artPrefix)) {
    GalleryItem item;
    item.view = viewPrefix + address.substr(artPrefix.size());
    item.label = GalleryLabel(item.view);
    if (const ManifestEntry* e = Assets::Entry(address); e && !e->Field("sheet").empty()) {
      try {
        item.height = ClipSheet::ForSprite(address).WorldSize().y;
      } catch (const std::exception&) {
      }  // the view warns when it is built
    }
    items.push_back(std::move(item));
  }
  return items;
}

// Restarts a clip that does not loop a moment after it ends, so every cell keeps moving.
class ClipLoop : public Component {
 public:
  int clip = 0;

 protected:
  void OnFirstFrame() override {
    auto* view = GetComponent<UnitView>();
    if (!view) return;
    animator_ = &view->Animator();
    animator_->Play(clip);
    animator_->OnClipFinished([this](int) { wait_ = 0.7f; });
  }
  void OnUpdate() override {
    if (wait_ > 0 && (wait_ -= Time::DeltaTime()) <= 0) animator_->Restart();
  }

 private:
  ClipAnimator* animator_ = nullptr;
  float wait_ = 0;
};

std::shared_ptr<Sprite> MeadowSprite() {
  return PaintSprite(256, [](float u, float v) {
    // Soft patches of lighter and darker grass.
    const float n = 0.5f + 0.25f * std::sin(u * 9.1f + std::sin(v * 5.3f) * 2) * std::cos(v * 7.7f - u * 2.9f) +
                    0.12f * std::sin(u * 31 + v * 17) * std::sin(v * 23 - u * 11);
    const float edge = std::clamp((1 - std::max(std::abs(u), std::abs(v))) * 12, 0.0f, 1.0f);
    const Color grass = Color::Lerp(Color(0.22f, 0.36f, 0.16f), Color(0.36f, 0.52f, 0.22f), n);
    return Color(grass.r, grass.g, grass.b, edge);
  });
}

class Gallery : public Component {
 public:
  std::vector<GalleryPage> pages;
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;

 protected:
  void OnFirstFrame() override {
    tap_ = Input::OnFingerUp([this](const Touch&) { Show(page_ + 1); });
    Show(0);
  }
  void OnDestroy() override { Input::Unsubscribe(tap_); }
  void OnUpdate() override {
    if (++frames_ >= kGalleryFramesPerPage) Show(page_ + 1);
  }

 private:
  void Show(int page) {
    if (pages.empty()) return;
    page_ = page % static_cast<int>(pages.size());
    frames_ = 0;
    World& world = Object().GetWorld();
    if (content_) world.Destroy(*content_);
    if (labels_) world.Destroy(*labels_);
    content_ = &world.CreateObject("Page", &GetTransform());
    labels_ = &CreateUi(*canvas, "Labels", UiBox::Fill());
    const GalleryPage& p = pages[static_cast<std::size_t>(page_)];
    std::vector<Vector3> bounds;
    if (p.buildings) {
      LayBuildings(p, bounds);
    } else {
      LayUnits(p, bounds);
    }
    Fit(bounds);
    for (const auto& [text, at, size] : pending_) Label(text, at, size);
    pending_.clear();
    Title(p.title + "  " + std::to_string(page_ + 1) + " / " + std::to_string(pages.size()));
  }

  GameObject& Place(const std::string& view, Vector3 at) {
    auto source = ViewTemplates::Find(view);
    GameObject& object = source ? Object().GetWorld().Instantiate(source, &content_->GetTransform())
                                : Object().GetWorld().CreateObject(view, &content_->GetTransform());
    object.GetTransform().localPosition = at;
    return object;
  }

  void Ground(Vector3 centre, Vector2 size) {
    GameObject& ground = Object().GetWorld().CreateObject("Ground", &content_->GetTransform());
    ground.GetTransform().localPosition = centre;
    auto& quad = ground.AddComponent<GroundQuad>();
    quad.sprite = MeadowSprite();
    quad.size = size;
  }

  void LayUnits(const GalleryPage& p, std::vector<Vector3>& bounds) {
    float z = 0;
    const float left = -kColumnSpacing * 0.5f;
    for (const auto& item : p.items) {
      z -= GalleryRowDepth(item) / 2;
      for (int c = 0; c < kClips; ++c) {
        const Vector3 at{static_cast<float>(c) * kColumnSpacing + kColumnSpacing, 0, z};
        Place(item.view, at).AddComponent<ClipLoop>().clip = c;
        bounds.push_back(at + Vector3(0, item.height, 0));
      }
      pending_.push_back({item.label, {left, 0.2f, z}, 22});
      bounds.push_back({left - 3.2f, 0, z});
      z -= GalleryRowDepth(item) / 2;
    }
    const float width = kColumnSpacing * (kClips + 2) + 4;
    bounds.push_back({kColumnSpacing, 0, z});
    Ground({width / 2 - 4, 0, z / 2}, {width + 8, -z + 6});
    for (int c = 0; c < kClips; ++c) {
      pending_.push_back({kClipNames[c], {static_cast<float>(c) * kColumnSpacing + kColumnSpacing, 0, 0.9f}, 24});
    }
  }

  void LayBuildings(const GalleryPage& p, std::vector<Vector3>& bounds) {
    constexpr int kColumns = 4;
    constexpr float kSpacingX = 11, kSpacingZ = 11;
    for (std::size_t i = 0; i < p.items.size(); ++i) {
      const Vector3 at{static_cast<float>(i % kColumns) * kSpacingX, 0, -static_cast<float>(i / kColumns) * kSpacingZ};
      Place(p.items[i].view, at);
      pending_.push_back({p.items[i].label, at + Vector3(0, 0, -3.6f), 24});
      bounds.push_back(at + Vector3(-4.5f, 0, -4));
      bounds.push_back(at + Vector3(4.5f, 8, 3));
    }
    const float rows = std::ceil(static_cast<float>(p.items.size()) / kColumns);
    Ground({kSpacingX * 1.5f, 0, -kSpacingZ * (rows - 1) / 2}, {kSpacingX * kColumns + 8, kSpacingZ * rows + 8});
  }

  // Moves the camera back along its view until every point is on screen with a margin.
  void Fit(const std::vector<Vector3>& points) {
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
        if (s.z <= camera->nearClip || s.x < w * 0.04f || s.x > w * 0.96f || s.y < h * 0.05f || s.y > h * 0.84f)
          return false;
      }
      return true;
    };
    float nearD = 2, farD = 400;
    for (int i = 0; i < 40; ++i) {
      const float mid = (nearD + farD) / 2;
      (fits(mid) ? farD : nearD) = mid;
    }
    eye.localPosition = centre - back * farD;
  }

  void Label(const std::string& text, Vector3 world, float size) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    const float scale = static_cast<float>(Screen::Width()) / kCanvas.x;
    GameObject& box = CreateUi(*labels_, text, UiBox::At({0, 0}, {220, size + 14}, {s.x / scale, s.y / scale}));
    AddImage(box, nullptr, Color(0.06f, 0.07f, 0.1f, 0.62f));
    GameObject& line = CreateUi(box, "Text", UiBox::Fill());
    AddText(line, text, size, Color(1, 0.93f, 0.75f)).bold = true;
  }

  void Title(const std::string& text) {
    GameObject& bar = CreateUi(*labels_, "Title", UiBox::At({0.5f, 1}, {1280, 64}, {0, -32}));
    AddImage(bar, nullptr, Color(0.06f, 0.07f, 0.1f, 0.8f));
    GameObject& line = CreateUi(bar, "Text", UiBox::Fill());
    AddText(line, text + "   \u00b7   tap for the next page", 30, Color(1, 0.86f, 0.5f)).bold = true;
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
  InputSubscription tap_ = 0;
};

void BuildGallery(World& world) {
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
  auto units = ItemsUnder("art/units/troops/", "views/troops/");
  auto enemies = ItemsUnder("art/units/enemies/", "views/enemies/");
  units.insert(units.end(), enemies.begin(), enemies.end());
  gallery.pages = GalleryPagesFor(units, ItemsUnder("art/buildings/", "views/buildings/"), kPageDepth);
}

}  // namespace

void RegisterGalleryScene() { Assets::RegisterScene(kGalleryScene, BuildGallery); }
