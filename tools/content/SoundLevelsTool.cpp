// tarn-sound-levels: measures every sound under a game folder's data/sounds/ and checks it
// against the limits of SoundLevels.h, one JSON object a line: peak and RMS in dB below full
// scale, and for loops the seam against the steps inside. Fails when any file breaks a limit.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "SoundLevels.h"

namespace {

constexpr const char* Usage = "usage: tarn-sound-levels [--data GAME_FOLDER]\n";

// The effects the game loops: the steam hisses, the gear trains and the fire.
bool isLoopedEffect(const std::string& name) {
  const bool numbered = name.size() == 9 && name[4] >= '0' && name[4] <= '9';
  return name == "fire.wav" || (name.starts_with("hiss0") && name.size() == 10) ||
         (numbered && name.starts_with("gear") && name.ends_with(".wav"));
}

// Text for a JSON string: the names here are plain, but quotes and backslashes are escaped.
std::string jsonText(const std::string& text) {
  std::string result = "\"";
  for (char character : text) {
    if (character == '"' || character == '\\') {
      result += '\\';
    }
    result += character;
  }
  return result + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  std::string gameFolder = ".";
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    if (argument == "--data" && index + 1 < argc) {
      gameFolder = argv[++index];
    } else {
      std::fputs(Usage, stderr);
      return 2;
    }
  }
  const std::filesystem::path folder = std::filesystem::path(gameFolder) / "data" / "sounds";
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    const std::string extension = entry->path().extension().string();
    if (entry->is_regular_file(error) && (extension == ".wav" || extension == ".ogg")) {
      files.push_back(entry->path());
    }
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::printf("{\"error\": %s, \"passed\": false}\n",
                jsonText("no sounds under " + folder.string()).c_str());
    return 1;
  }
  int failed = 0;
  for (const std::filesystem::path& path : files) {
    const std::string name = path.filename().string();
    const bool track = path.extension() == ".ogg";
    const bool loop = track || isLoopedEffect(name);
    std::string reason;
    const std::optional<DecodedSound> sound =
        track ? readOggSamples(path.string(), reason) : readWavSamples(path.string(), reason);
    const std::string file = std::filesystem::relative(path, gameFolder, error).generic_string();
    if (!sound) {
      std::printf("{\"file\": %s, \"error\": %s, \"passed\": false}\n", jsonText(file).c_str(),
                  jsonText(reason).c_str());
      ++failed;
      continue;
    }
    const SoundMeasure measure = measureSound(*sound);
    const std::vector<std::string> broken = brokenLimits(measure, loop, track);
    std::printf(
        "{\"file\": %s, \"seconds\": %.3f, \"channels\": %zu, \"peakDb\": %.2f, "
        "\"rmsDb\": %.2f",
        jsonText(file).c_str(), measure.seconds, sound->channels.size(), decibels(measure.peak),
        decibels(measure.rms));
    if (loop) {
      std::printf(", \"seam\": %.4f, \"largestStep\": %.4f, \"rmsStep\": %.4f, \"start\": %.4f",
                  measure.seam, measure.largestStep, measure.rmsStep, measure.start);
    }
    std::printf(", \"broken\": [");
    for (std::size_t index = 0; index < broken.size(); ++index) {
      std::printf("%s%s", index > 0 ? ", " : "", jsonText(broken[index]).c_str());
    }
    std::printf("], \"passed\": %s}\n", broken.empty() ? "true" : "false");
    failed += broken.empty() ? 0 : 1;
  }
  std::printf("{\"summary\": {\"files\": %zu, \"failed\": %d, \"passed\": %s}}\n", files.size(),
              failed, failed == 0 ? "true" : "false");
  return failed == 0 ? 0 : 1;
}
