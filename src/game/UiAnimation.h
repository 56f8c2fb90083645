#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class Animation;

// The interface's named animations, borrowed from the asset library once at start-up; the HUD's
// own and the first intros of the title are looked up where they are used.
enum class UiAnimation : int32_t {
  EntryIntro,
  EntryExtro,
  ButtonPush,
  ButtonRelease,
  SelectIntro,
  SelectExtro,
  DebriefIntro,
  DebriefExtro,
  ChallengeFailIntro,
  ChallengeFailExtro,
  DetailsIntro,
  DetailsExtro,
  AwardsIntro,
  AwardsExtro,
  ChallengeIntro,
  ChallengeExtro,
  HowtoIntro,
  HowtoExtro,
  HowtoMenuIntro,
  HowtoMenuExtro,
  HowtoMenuFlipExtro,
  HowtoFlip,
  HowtoUnflip,
  MenuIntro,
  MenuExtro,
  MenuChallengeIntro,
  MenuChallengeExtro,
  Locked,
  ChallengeModeLocked,
  UIFrameHudPauseOnPause,
  UIFrameHudQuitOnPause,
  HudCounterweightOnPause,
  UIPauseButtonOnPause,
  UIFrameHudPauseOnUnpause,
  UIFrameHudQuitOnUnpause,
  HudCounterweightOnUnpause,
  UIPauseButtonOnUnpause,
  LogoTIntro,
  LogoAIntro,
  LogoRIntro,
  LogoNIntro,
  LogoTExtro,
  LogoAExtro,
  LogoRExtro,
  LogoNExtro,
  DebriefRot0,
  DebriefRotDone90,
  DebriefRotTime90,
  DebriefRotTime180,
  DebriefRotTime270,
  DebriefRotMoves90,
  DebriefRotMoves180,
  DebriefRotMoves270,
  Count
};

// The asset library's name of each UiAnimation, in the enum's order.
inline constexpr std::array<const char*, static_cast<std::size_t>(UiAnimation::Count)>
    UiAnimationNames = {
        "animEntryIntro",
        "animEntryExtro",
        "animButtonPush",
        "animButtonRelease",
        "animSelectIntro",
        "animSelectExtro",
        "animDebriefIntro",
        "animDebriefExtro",
        "animChallengeFailIntro",
        "animChallengeFailExtro",
        "animDetailsIntro",
        "animDetailsExtro",
        "animAwardsIntro",
        "animAwardsExtro",
        "animChallengeIntro",
        "animChallengeExtro",
        "animHowtoIntro",
        "animHowtoExtro",
        "animHowtoMenuIntro",
        "animHowtoMenuExtro",
        "animHowtoMenuFlipExtro",
        "animHowtoFlip",
        "animHowtoUnflip",
        "animMenuIntro",
        "animMenuExtro",
        "animMenuChallengeIntro",
        "animMenuChallengeExtro",
        "animLocked",
        "animChallengeModeLocked",
        "animUIFrameHudPauseOnPause",
        "animUIFrameHudQuitOnPause",
        "animHudCounterweightOnPause",
        "animUIPauseButtonOnPause",
        "animUIFrameHudPauseOnUnpause",
        "animUIFrameHudQuitOnUnpause",
        "animHudCounterweightOnUnpause",
        "animUIPauseButtonOnUnpause",
        "animLogoTIntro",
        "animLogoAIntro",
        "animLogoRIntro",
        "animLogoNIntro",
        "animLogoTExtro",
        "animLogoAExtro",
        "animLogoRExtro",
        "animLogoNExtro",
        "animDebriefRot0",
        "animDebriefRotDone90",
        "animDebriefRotTime90",
        "animDebriefRotTime180",
        "animDebriefRotTime270",
        "animDebriefRotMoves90",
        "animDebriefRotMoves180",
        "animDebriefRotMoves270",
};

// The interface's animations, borrowed from the library in the order of UiAnimation; null for
// each the library lacks.
using UiAnimationTable = std::array<Animation*, static_cast<std::size_t>(UiAnimation::Count)>;

// The animation of the table.
inline Animation* animationOf(const UiAnimationTable& table, UiAnimation which) {
  return table[static_cast<std::size_t>(which)];
}
