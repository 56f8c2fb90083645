#pragma once

#include <cstdint>

// The numbers of the fixed sounds that SoundManager::playSound and its kin take, in the order
// of the sound files in data/sounds/. A sound with three variants is named by its first
// number; the other two follow it.
namespace TableSound {
inline constexpr int32_t TimeAwardNotify = 0;
inline constexpr int32_t MoveAwardNotify = 1;
inline constexpr int32_t Slide = 2;
inline constexpr int32_t GearConnectFront = 5;
inline constexpr int32_t GearConnectSide = 8;
inline constexpr int32_t PipeConnectFront = 11;
inline constexpr int32_t PipeConnectSide = 14;
inline constexpr int32_t Hiss1 = 17;
inline constexpr int32_t Hiss2 = 18;
inline constexpr int32_t Hiss3 = 19;
inline constexpr int32_t PuzzleDone = 20;
inline constexpr int32_t Inflate = 21;
inline constexpr int32_t Deflate = 22;
inline constexpr int32_t FrameIntro = 23;
inline constexpr int32_t FrameExtro = 24;
inline constexpr int32_t TitleFrameIntro = 25;
inline constexpr int32_t TitleFrameExtro = 26;
inline constexpr int32_t FrameFlip = 27;
inline constexpr int32_t IrisOpen = 28;
inline constexpr int32_t IrisClose = 29;
inline constexpr int32_t FrameHudIntro = 30;
inline constexpr int32_t FrameFailureIntro = 31;
inline constexpr int32_t FrameSuccessIntro = 32;
inline constexpr int32_t AwardRotate90 = 33;
inline constexpr int32_t AwardRotate180 = 34;
inline constexpr int32_t AwardRotate270 = 35;
inline constexpr int32_t AwardChimeBronze = 36;
inline constexpr int32_t AwardChimeSilver = 37;
inline constexpr int32_t AwardChimeGold = 38;

// How many numbers the table has (0 to Count - 1).
inline constexpr int32_t Count = 39;
}  // namespace TableSound

// The music tracks: the title's ambient music, the puzzles' music and the Time challenge's.
namespace MusicTrack {
inline constexpr int32_t Ambient = 0;
inline constexpr int32_t Puzzle = 1;
inline constexpr int32_t TimeMode = 2;

// How many tracks there are.
inline constexpr int32_t Count = 3;
}  // namespace MusicTrack
