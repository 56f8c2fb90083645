#pragma once

#include "core/GameMode.h"

class SoundDevice;
class SoundManager;

// The sounds the start-up and the puzzle loads of the main loop play, in one place.

// The title appears: the title frame swings in and the first ambient track plays.
void playTitleSounds(SoundManager& sounds);

// A puzzle file has been read: creates its sounds (false when one failed, see
// SoundManager::loadPuzzleSounds) and fades the game-world sounds in over a second.
bool startPuzzleSounds(SoundManager& sounds, SoundDevice& device);

// The loaded puzzle is shown: the frame swings out, the HUD in and the iris opens; the first
// ambient track is rewound, and unless the puzzle's goal is a tune the player must hear, the
// puzzle's music starts from its beginning (the time-challenge track in Time mode).
void playPuzzleOpening(SoundManager& sounds, GameMode mode, bool hasPlayTune);
