// The tree of the in-game display: the frame of shafts and wheels that swings in from the left
// edge, with the Inventor counters and award wheels or the challenge clock on the upper shaft
// and the pause button, the quit frame and the counterweight on the lower one.
#include <numbers>

#include "game/Interface3D_build.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Vector3 XAxis = {1.0f, 0.0f, 0.0f};

// Every button of the display: the round button with the small collision shape.
void hudButton(const InterfaceTreeBuilder& builder, UIWidgetButton& button,
               const WidgetPlace& place) {
  builder.button(button, {nullptr, nullptr, "meshButtonCollSmall"}, place);
}

// An award wheel beside a counter, turned to the award still in hand.
void awardWheel(const InterfaceTreeBuilder& builder, UIWidgetKnob& wheel, const char* material,
                Vector3 position) {
  builder.assets(wheel, {"meshCounterCog", material, nullptr});
  wheel.transform().setPosition(position);
}

}  // namespace

void buildHudTree(const InterfaceTreeBuilder& builder, HudWidgets& hud) {
  // The Inventor counters: the time played and the moves, each over the next threshold to beat.
  builder.counter(hud.timeCounter, 4, true, true, false, "matCounter", {-1.1f, 1.23f, -0.4f});
  builder.counter(hud.nextTimeThreshold, 4, true, false, true, "matCounterDark",
                  {-1.1f, 0.56f, -0.4f});
  awardWheel(builder, hud.timeAwardWheel, "matCounterTime", {-1.9f, 0.82f, -0.4f});
  builder.counter(hud.moveCounter, 3, false, false, false, "matCounter", {-1.08f, -0.42f, -0.4f});
  builder.counter(hud.nextMovesThreshold, 3, false, false, true, "matCounterDark",
                  {-1.08f, -1.1f, -0.4f});
  awardWheel(builder, hud.moveAwardWheel, "matCounterMoves", {-1.88f, -0.8f, -0.4f});
  builder.assets(hud.clockHand, {"meshClockHand", "matClockHand", nullptr});
  hud.clockHand.transform().setPosition({-1.3f, -0.03f, 0.0f});

  Animation* timerIntro = builder.animation("animUIFrameHudTimerIntro");
  Animation* counterIntro = builder.animation("animUIFrameHudCounterIntro");
  builder.frame(hud.timerFrame, {"meshUIHudTimer", "matHudTimer", nullptr}, timerIntro, timerIntro,
                {3.3679f, 0.0843f, 0.0369f},
                {&hud.timeCounter, &hud.nextTimeThreshold, &hud.timeAwardWheel});
  builder.frame(hud.counterFrame, {"meshUIHudCounter", "matHudCounter", nullptr}, counterIntro,
                counterIntro, {3.3662f, -0.0842f, 0.0369f},
                {&hud.moveCounter, &hud.nextMovesThreshold, &hud.moveAwardWheel});
  builder.frame(hud.clockFrame, {"meshUIHudClock", "matClockTime", nullptr}, timerIntro, nullptr,
                {3.3679f, 0.0843f, 0.0369f}, {&hud.clockHand});
  builder.frame(hud.upperShaft, {"meshUIHudUpperShaft", "matHudUpperShaft", nullptr},
                builder.animation("animUIFrameHudUpperIntro"),
                builder.animation("animUIFrameHudUpperExtro"), {1.0642f, 1.6029f, -5.0541f},
                {&hud.timerFrame, &hud.counterFrame, &hud.clockFrame});

  // The pause pose turns the pause button over to show Resume behind it.
  hudButton(builder, hud.pause, {{-0.72f, 0.0f, -0.18f}});
  hudButton(builder, hud.resume, {{-0.72f, 0.0f, 0.22f}, XAxis, Pi});
  builder.frame(hud.pauseButtonFrame, {"meshUIHudPauseButton", "matHudPause", nullptr}, nullptr,
                nullptr, {0.0f, 1.115f, -0.5f}, {&hud.pause, &hud.resume});
  hud.pauseButtonFrame.setSolidBoard(BoardRoundedEdge);
  builder.frame(hud.pauseFrame, {"meshUIHudPause", "matHudPause", nullptr}, nullptr, nullptr,
                {1.8788f, -4.761f, -0.3809f}, {&hud.pauseButtonFrame});

  // The quit frame shows Restart and Quit once the pause pose has turned it over; Preview and
  // the tune indicators wait for a puzzle with a tune, Undo and Hint for Inventor mode.
  hudButton(builder, hud.restart, {{-1.94f, -0.7f, 0.95f}, XAxis, Pi});
  hudButton(builder, hud.quit, {{-1.94f, 0.67f, 0.95f}, XAxis, Pi});
  hudButton(builder, hud.preview, {{-1.947f, -0.67f, -0.95f}});
  hud.preview.hide();
  hudButton(builder, hud.undo, {{-2.0f, 0.7f, -0.95f}});
  hud.undo.hide();
  hudButton(builder, hud.hint, {{-0.28f, 0.7f, -0.95f}});
  hud.hint.hide();
  for (UIWidgetTuneIndicator& indicator : hud.tuneIndicators) {
    builder.assets(indicator, {"meshUITuneIndicator", "matUITuneIndicator", nullptr});
    indicator.setBase(builder.mesh("meshUITuneBase"), builder.material("matHudQuit"));
    indicator.setLightMaterials(builder.material("matUITuneIndicatorDark"),
                                builder.material("matUITuneIndicatorWrong"));
    indicator.hide();
  }
  builder.frame(hud.quitFrame, {"meshUIHudQuit", "matHudQuit", nullptr}, nullptr, nullptr,
                {3.1522f, -3.6893f, -0.0691f},
                {&hud.restart, &hud.quit, &hud.preview, &hud.undo, &hud.hint,
                 &hud.tuneIndicators[0], &hud.tuneIndicators[1], &hud.tuneIndicators[2],
                 &hud.tuneIndicators[3], &hud.tuneIndicators[4], &hud.tuneIndicators[5]});
  builder.frame(hud.counterweight, {"meshUIHudCounterweight", "matHudCounterweight", nullptr},
                nullptr, nullptr, {3.1522f, -4.3357f, -0.0691f}, {});
  // Between the counter plate and the quit plate, over the shaft's rods between them.
  builder.notice(hud.hintNotice, {2.15f, -2.2f, -0.4f});
  builder.frame(hud.lowerShaft, {"meshUIHudLowerShaft", "matHudLowerShaft", nullptr},
                builder.animation("animUIFrameHudLowerIntro"),
                builder.animation("animUIFrameHudLowerExtro"), {1.0642f, 1.6029f, -5.0541f},
                {&hud.quitFrame, &hud.pauseFrame, &hud.counterweight, &hud.hintNotice});
  // These four have no intro: they show with the shaft that carries them, in the unpaused pose,
  // until the pause poses turn them.
  for (UIWidgetFrame* frame :
       {&hud.pauseFrame, &hud.pauseButtonFrame, &hud.quitFrame, &hud.counterweight}) {
    showAtRest(*frame);
  }

  Animation* driveWheelIntro = builder.animation("animUIFrameHudDrivewheelIntro");
  builder.frame(hud.driveWheel, {"meshUIHudDrivewheel", "matHudDrivewheel", nullptr},
                driveWheelIntro, driveWheelIntro, {1.6f, 2.9057f, -4.9246f}, {});
  builder.decoration(hud.swingArm, "meshUIHudSwingarm", "matHudSwingarm",
                     {{0.9044f, 2.8397f, -4.459f}});
  builder.frame(hud.root, {}, builder.animation("animUIFrameHudIntro"),
                builder.animation("animUIFrameHudExtro"), {-6.646f, 0.0f, 5.0f},
                {&hud.swingArm, &hud.driveWheel, &hud.upperShaft, &hud.lowerShaft});
}

void buildLevelPlateTree(const InterfaceTreeBuilder& builder, LevelPlateWidgets& plate) {
  builder.assets(plate.plate, {"meshUIPlate", "matHudPause", nullptr});
  builder.assets(plate.text, {"meshCanvasPlate", nullptr, nullptr});
  plate.text.transform().setPosition({0.0f, 0.0f, -0.08f});
  plate.text.setWritesLetterDepth(true);
  // Near the top of the view, whose edge at this depth lies at y 4.14.
  builder.frame(plate.root, {}, nullptr, nullptr, {0.0f, 2.95f, 0.0f}, {&plate.plate, &plate.text});
  showAtRest(plate.root);
  plate.root.hide();
}
