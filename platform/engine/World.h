#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace Engine {

// Owns every scene object and runs the components' hooks. One world exists
// at a time; components reach it through World::Current().
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const std::shared_ptr<const Template>& source, Transform* parent = nullptr);
  // A new copy of an object that came from a template (its state is not copied).
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  // Marks the object and its children destroyed now; their destruction hooks
  // run and their memory goes at the end of the frame.
  void Destroy(GameObject& object);
  // Keeps a root object (and its children) alive across scene loads.
  void KeepAcrossScenes(GameObject& object);

  // Creation hooks of components added inside a batch wait for its end, so a
  // template's components all exist before any of them is created.
  void BeginBatch();
  void EndBatch();

  // Frame phases, in order. The engine's loop calls them; tests may too.
  void RunFirstFrames();
  void RunUpdates();
  void RunLateUpdates();
  void FinishFrame();  // destruction hooks of destroyed objects, memory freed
  void SetPaused(bool paused);

  // Scene handling: the current scene is replaced by a new, empty one.
  int CurrentSceneId() const { return sceneId_; }
  void ReplaceScene();

  std::vector<GameObject*> RootObjects() const;
  GameObject* Find(const std::string& name) const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // Frame-wide services (input, audio, ...) register here to be told of the
  // world's end.
  void OnShutdown(std::function<void()> callback) { shutdown_.push_back(std::move(callback)); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  void Register(Component& component);
  void ActivationChanged(GameObject& object);
  void RefreshCallbacks(Component& component);
  void Create(Component& component);
  void MarkDestroyed(GameObject& object);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // in the order they were added
  std::vector<Component*> pendingCreate_;
  std::vector<Component*> pendingFirstFrame_;
  std::vector<GameObject*> destroyed_;
  std::vector<std::function<void()>> shutdown_;
  int batchDepth_ = 0;
  int sceneId_ = 1;
};

}  // namespace Engine
