#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/SceneObject.h"

enum class TroopSoundType { ATTACK, DIE, SPAWN };
enum class BaseWallSoundType { BUILD, DESTROY, SELECT };
enum class ConstructorSoundType { BUILD, DESTROY, SELECT, DONE_BUILD };

// The clip at an address and its other takes ("-2", "-3", ... beside it); empty, with a warning,
// when there is none.
std::vector<std::shared_ptr<Engine::AudioClip>> LoadTakes(const std::string& address);

// A view's sounds by kind: rows of clips, a random clip of the first row of a kind. The rows
// are counted when the table starts (at creation, or on its first frame): before that it finds
// nothing.
template <class Type>
class SoundTable : public Engine::Component {
 public:
  struct Row {
    Type type;
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
  };
  std::vector<Row> listSound;

  // Takes the rows from now on.
  void Count() { count_ = static_cast<int>(listSound.size()); }
  // None when no counted row has the kind.
  std::shared_ptr<Engine::AudioClip> GetSoundClip(Type type) const;

 private:
  int count_ = 0;
};

// A unit's sounds; they are heard only while the unit is on screen.
class TroopSoundController : public SoundTable<TroopSoundType> {
 public:
  void PlaySoundAtPos(TroopSoundType type, Engine::Vector3 position) const;
};

// A wall's or a base's sounds (counted on the first frame).
class BaseWallSoundController : public SoundTable<BaseWallSoundType> {
 public:
  void PlaySoundAtPos(BaseWallSoundType type, Engine::Vector3 position) const;

 protected:
  void OnFirstFrame() override { Count(); }
};

// A construction's sounds (counted on the first frame), some of them for the interface.
class ConstructorSoundController : public SoundTable<ConstructorSoundType> {
 public:
  std::vector<std::shared_ptr<Engine::AudioClip>> listAudioClipFormationSet;

  void PlaySoundAtPos(ConstructorSoundType type, Engine::Vector3 position) const;
  // Not positional: heard as the announcer is.
  void PlaySoundAtUI(ConstructorSoundType type) const;
  void PlayFormationSetSound() const;

 protected:
  void OnFirstFrame() override;

 private:
  void PlayFlat(const std::shared_ptr<Engine::AudioClip>& clip) const;
  int formationCount_ = 0;
};
