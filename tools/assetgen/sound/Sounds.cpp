/*
 * Renders each effect recipe, cleans its ends, scales it and hands it to the sink in mono, then
 * passes on the stereo music loops, which Song::Finish has already scaled.
 */
#include "sound/Sounds.h"

#include "sound/Music.h"
#include "sound/SoundRecipes.h"
#include "sound/Synth.h"

void GenerateSounds(const GenContext& context) {
  for (const SoundRecipe& r :
       Join({UiSounds(), WeaponSounds(), SkillSounds(), BuildingSounds(), UnitSounds(), AnnouncerSounds()})) {
    Synth::Buffer b = r.make();
    if (!r.loop) Synth::Edges(Synth::RemoveDc(b), 0.001f, 0.01f);  // a loop's ends already meet
    // Comes last, because the offset filter and the fades both change the peak.
    Synth::Normalize(b, r.peak);
    context.sink.AddSound(r.address, b, Synth::kRate, 1,
                          r.loop ? nlohmann::json{{"loop", true}} : nlohmann::json::object());
  }
  for (const MusicLoop& m : MusicLoops()) context.sink.AddSound(m.address, m.make(), Synth::kRate, 2, {{"loop", true}});
}
