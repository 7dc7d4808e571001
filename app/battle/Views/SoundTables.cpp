/*
 * Finds clips by kind and sends them to the battle's audio manager, at a point or flat. A play
 * call looks up the first counted row of its kind, draws a clip at random and stays silent on an
 * empty row, a missing kind or a missing manager. LoadTakes gathers the variants of a sound and
 * waits for each to load.
 */
#include "app/battle/Views/SoundTables.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/FrontConstains.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {

std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& address) {
  Engine::LoadHandle handle = Engine::Assets::LoadAsync(address);
  Engine::Assets::WaitForCompletion(handle);
  return handle.ResultAs<Engine::AudioClip>();
}

// Positional sounds go through the battle's audio manager; nothing plays without one.
void PlayAt(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Vector3 position) {
  if (clip && IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->PlaySoundAtPoint(position, clip);
}

// The count is passed apart from the list because formation clips use the number taken on the
// first frame; it must not exceed the list's size.
template <class Clips>
std::shared_ptr<Engine::AudioClip> AnyOf(const Clips& clips, std::size_t count) {
  if (count == 0) return nullptr;
  return clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(count)))];
}

}  // namespace

std::vector<std::shared_ptr<Engine::AudioClip>> LoadTakes(const std::string& address) {
  std::vector<std::shared_ptr<Engine::AudioClip>> takes;
  if (!Engine::Assets::Knows(address)) {
    Engine::Log::Warning("no sound at " + address);
    return takes;
  }
  // "hit.wav" splits into "hit" and ".wav", giving hit-2.wav, hit-3.wav and so on; without a dot
  // the number goes at the end.
  const std::string stem = address.substr(0, address.rfind('.')), extension = address.substr(stem.size());
  for (int take = 1;; ++take) {
    const std::string at = take == 1 ? address : stem + "-" + std::to_string(take) + extension;
    // The first gap ends the search: with no take 3, a take 4 is not found.
    if (!Engine::Assets::Knows(at)) break;
    if (auto clip = LoadClip(at)) takes.push_back(std::move(clip));
  }
  return takes;
}

template <class Type>
std::shared_ptr<Engine::AudioClip> SoundTable<Type>::GetSoundClip(Type type) const {
  // count_ bounds the loop, so listSound must not shrink after Count, and rows added later stay
  // unheard until it is called again.
  for (int i = 0; i < count_; ++i)
    if (listSound[static_cast<std::size_t>(i)].type == type)
      return AnyOf(listSound[static_cast<std::size_t>(i)].clips, listSound[static_cast<std::size_t>(i)].clips.size());
  return nullptr;
}

// The body of GetSoundClip is not in the header, so a new kind of table needs its own line here to
// link.
template class SoundTable<TroopSoundType>;
template class SoundTable<BaseWallSoundType>;
template class SoundTable<ConstructorSoundType>;

void TroopSoundController::PlaySoundAtPos(TroopSoundType type, Engine::Vector3 position) const {
  if (FrontConstains::CheckPosInScreen(position)) PlayAt(GetSoundClip(type), position);
}

void BaseWallSoundController::PlaySoundAtPos(BaseWallSoundType type, Engine::Vector3 position) const {
  PlayAt(GetSoundClip(type), position);
}

void ConstructorSoundController::OnFirstFrame() {
  Count();
  // Formation clips added after this are not drawn.
  formationCount_ = static_cast<int>(listAudioClipFormationSet.size());
}

void ConstructorSoundController::PlaySoundAtPos(ConstructorSoundType type, Engine::Vector3 position) const {
  PlayAt(GetSoundClip(type), position);
}

void ConstructorSoundController::PlaySoundAtUI(ConstructorSoundType type) const { PlayFlat(GetSoundClip(type)); }

void ConstructorSoundController::PlayFormationSetSound() const {
  PlayFlat(AnyOf(listAudioClipFormationSet, static_cast<std::size_t>(formationCount_)));
}

void ConstructorSoundController::PlayFlat(const std::shared_ptr<Engine::AudioClip>& clip) const {
  if (clip && IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->PlayAnnouSound(clip);
}
