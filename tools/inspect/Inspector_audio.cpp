// Sounds: WAV effects through the game's chunk reader, Ogg music through its decoder, and the
// fixed sounds of start-up.
#include <vorbis/vorbisfile.h>

#include "audio/OggDecoder.h"
#include "audio/SoundManager.h"
#include "audio/WaveFile.h"
#include "common/ToolProcess.h"
#include "core/Log.h"
#include "inspect/Inspector.h"
#include "platform/AudioBackend.h"

namespace {

// Describes single WAV and Ogg files and tries out the whole folder of fixed sounds. The two
// describe methods add to an object that inspectAs opened, while inspectFixedSounds opens its own
// and passes it to finish, so all three are judged by the same rule: loaded, with no unexpected
// log line.
constexpr const char* FixedSoundFolder = "data/sounds/";

}  // namespace

bool Inspector::describeWave(const std::string& path, JsonWriter& json) {
  WaveFile wave;
  if (!wave.open(path)) {
    logError("Error while loading sound %s\n", path.c_str());
    return false;
  }
  const platform::PcmFormat& format = wave.format().pcm;
  const bool playable = platform::isPlayableFormat(format);
  json.member("formatTag", static_cast<int32_t>(format.formatTag))
      .member("channels", static_cast<int32_t>(format.channels))
      .member("samplesPerSecond", format.samplesPerSecond)
      .member("bitsPerSample", static_cast<int32_t>(format.bitsPerSample))
      .member("blockAlign", static_cast<int32_t>(format.blockAlign))
      .member("dataSize", wave.dataSize())
      .member("playable", playable);
  // A wave that was read but cannot be played still gets its format members, so the output shows
  // why it fails.
  if (!playable) {
    logError("Error: %s is not in a format the sound device plays\n", path.c_str());
  }
  return playable;
}

bool Inspector::describeOgg(const std::string& path, JsonWriter& json) {
  OggDecoder decoder;
  if (!decoder.open(path)) {
    logError("Error while loading %s\n", path.c_str());
    return false;
  }
  json.member("channels", static_cast<int32_t>(decoder.channels()))
      .member("samplesPerSecond", decoder.samplesPerSecond());
  // The decoder loops without end, so the length comes from the stream's own index.
  OggVorbis_File stream;
  // This second opening only adds the length. If it fails, the two members are left out and the
  // file still counts as loaded.
  if (ov_fopen(path.c_str(), &stream) == 0) {
    // The index -1 asks vorbisfile for the total over all logical streams in the file.
    const ogg_int64_t samples = ov_pcm_total(&stream, -1);
    const double seconds = ov_time_total(&stream, -1);
    json.member("samples", static_cast<int64_t>(samples)).member("seconds", seconds);
    // Also closes the file that ov_fopen opened.
    ov_clear(&stream);
  }
  return true;
}

InspectionResult Inspector::inspectFixedSounds() {
  process_.takeLog();
  JsonWriter json;
  json.beginObject().member("file", FixedSoundFolder).member("kind", "fixedSounds");
  bool loaded = false;
  // Without a sound device nothing is loaded, so the inspection fails.
  if (SoundDevice* device = process_.soundDevice()) {
    SoundManager sounds;
    loaded = sounds.loadSounds(*device, FixedSoundFolder);
  }
  return finish(json, loaded, {});
}
