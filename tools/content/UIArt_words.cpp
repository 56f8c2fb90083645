// Interface art: the words the boards carry, by language. Another language is one more entry
// here (its folder under data/loc/ with its strings and level list beside it); the generator
// then paints every lettered board and the fonts into that folder too.
#include <map>

#include "UIArt.h"

namespace {

// Runs once, while allWords() builds its table. These words also serve any language the table
// lacks, and addInterfaceHud builds its meshes from them, whichever languages the pictures are
// painted in.
BoardWords englishWords() {
  BoardWords words;
  words.play = "Play";
  words.challenge = "Challenge";
  words.howToPlay = "How to play";
  words.options = "Options";
  words.quit = "Quit";
  words.back = "Back";
  words.next = "Next";
  words.previous = "Previous";
  words.timeChallenge = "Time challenge";
  words.moveChallenge = "Move challenge";
  words.chooseChallenge = "Choose a challenge";
  words.music = "Music";
  words.effects = "Effects";
  words.window = "Window";
  words.fullScreen = "Full screen";
  words.colours = "Colours";
  words.colourMarks = "Marks";
  words.stars = "Stars";
  words.records = "Records";
  words.bestTime = "Best time";
  words.bestMoves = "Best moves";
  words.time = "Time";
  words.moves = "Moves";
  words.continueLabel = "Continue";
  words.challengeWon = "Challenge won!";
  words.outOfTime = "Out of time";
  words.outOfMoves = "Out of moves";
  words.retry = "Retry";
  words.restart = "Restart";
  words.resume = "Resume";
  words.pause = "Pause";
  words.preview = "Preview";
  words.nextAward = "Next award";
  words.undo = "Undo";
  words.hint = "Hint";
  return words;
}

// One German word may fill several fields: "Weiter" stands for next, continueLabel and resume, and
// "Zurück" for back and undo. The fields stay separate because other languages tell them apart, as
// English does with Next, Continue and Resume.
BoardWords germanWords() {
  BoardWords words;
  words.play = "Start";
  words.challenge = "Wettkampf";
  words.howToPlay = "Anleitung";
  words.options = "Optionen";
  words.quit = "Ende";
  words.back = "Zurück";
  words.next = "Weiter";
  words.previous = "Vorige";
  words.timeChallenge = "Gegen die Uhr";
  words.moveChallenge = "Wenige Züge";
  words.chooseChallenge = "Herausforderung wählen";
  words.music = "Musik";
  words.effects = "Effekte";
  words.window = "Fenster";
  words.fullScreen = "Vollbild";
  words.colours = "Farben";
  words.colourMarks = "Zeichen";
  words.stars = "Sterne";
  words.records = "Bestwerte";
  words.bestTime = "Bestzeit";
  words.bestMoves = "Wenigste Züge";
  words.time = "Zeit";
  words.moves = "Züge";
  words.continueLabel = "Weiter";
  words.challengeWon = "Geschafft!";
  words.outOfTime = "Zeit abgelaufen";
  words.outOfMoves = "Keine Züge mehr";
  words.retry = "Erneut";
  words.restart = "Neustart";
  words.resume = "Weiter";
  words.pause = "Pause";
  words.preview = "Vorschau";
  words.nextAward = "Nächstes Ziel";
  words.undo = "Zurück";
  words.hint = "Tipp";
  return words;
}

// The table is built on the first call and lives until the program ends, so references into it
// stay good. Its keys double as folder names under data/loc/.
const std::map<std::string, BoardWords>& allWords() {
  static const std::map<std::string, BoardWords> words = {{"english", englishWords()},
                                                          {"german", germanWords()}};
  return words;
}

}  // namespace

const std::vector<std::string>& boardLanguages() {
  // Filled once from the table's keys, so a new entry there needs no second list. The map keeps
  // its keys sorted, which makes the order alphabetical, "english" before "german", however the
  // entries are written.
  static const std::vector<std::string> languages = [] {
    std::vector<std::string> names;
    for (const auto& entry : allWords()) {
      names.push_back(entry.first);
    }
    return names;
  }();
  return languages;
}

const BoardWords& boardWords(const std::string& language) {
  const auto found = allWords().find(language);
  // An unknown name falls back to English instead of failing. The "english" entry must therefore
  // stay in the table, or at() throws std::out_of_range.
  return found != allWords().end() ? found->second : allWords().at("english");
}
