// The trees of the level details and awards panels of both modes, the debrief with its three
// award prisms and the boards of a won and a failed challenge.
#include <array>
#include <numbers>
#include <vector>

#include "game/Interface3D_build.h"
#include "math/Transform.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Vector3 XAxis = {1.0f, 0.0f, 0.0f};
constexpr Vector3 YAxis = {0.0f, 1.0f, 0.0f};

// A large award, authored lying flat, stood up to face the viewer.
void largeAward(const InterfaceTreeBuilder& builder, UIWidgetMesh& award, const char* material,
                Vector3 position) {
  builder.decoration(award, "meshAwardLarge", material, {position, XAxis, -Pi / 2.0f});
}

// The Inventor details panel of a pair: the outer frame holding the two-sided inner board,
// whose back (turned pi about x) holds the thresholds and records. The flip buttons, the
// thresholds' small awards and the overlay are shared by both pairs.
void buildInventorDetailsPanel(const InterfaceTreeBuilder& builder, InventorDetailsWidgets& pair,
                               SharedInventorDetailsWidgets& shared) {
  builder.assets(pair.title, {"meshCanvasLabel", nullptr, nullptr});
  pair.title.transform().setPosition({-3.4f, 1.61f, -0.6f});
  builder.assets(pair.description, {"meshCanvasDetails", nullptr, nullptr});
  pair.description.transform().setPosition({-3.4f, -0.1f, -0.6f});
  builder.assets(pair.thresholds, {"meshCanvasDetails", nullptr, nullptr});
  pair.thresholds.transform() = placedTransform({{-3.4f, 0.6f, 0.66f}, XAxis, Pi});
  builder.counter(pair.bestTime, 4, true, false, false, "matCounter", {});
  pair.bestTime.transform() = placedTransform({{-4.73f, -0.87f, 0.55f}, XAxis, Pi});
  builder.counter(pair.bestMoves, 3, false, false, false, "matCounter", {});
  pair.bestMoves.transform() = placedTransform({{-2.56f, -0.87f, 0.55f}, XAxis, Pi});

  builder.frame(pair.innerBoard, {"meshUIDetails", "matUIDetails", nullptr}, nullptr, nullptr,
                {0.0f, 1.134f, 0.0f},
                {&pair.title, &pair.description, &shared.frontFlip, &shared.backFlip,
                 &pair.thresholds, &pair.bestTime, &pair.bestMoves, &shared.smallAwards[0],
                 &shared.smallAwards[1], &shared.smallAwards[2], &shared.smallAwards[3],
                 &shared.smallAwards[4], &shared.smallAwards[5], &shared.detailsOverlay});
  pair.innerBoard.setSolidBoard(BoardRoundedEdge);
  showAtRest(pair.innerBoard);
  builder.frame(pair.panel, {nullptr, "matUIDetails", nullptr},
                builder.animation(UiAnimation::DetailsIntro),
                builder.animation(UiAnimation::DetailsExtro), {}, {&pair.innerBoard});
}

// The Inventor awards panel of a pair: completion, time and moves awards over ten stars.
void buildInventorAwardsPanel(const InterfaceTreeBuilder& builder, InventorDetailsWidgets& pair,
                              UIWidgetMesh& sharedOverlay) {
  for (std::size_t award = 0; award < pair.largeAwards.size(); ++award) {
    largeAward(builder, pair.largeAwards[award], "matAwardDoneGold",
               {(static_cast<float>(award) - 1.0f) * 1.25f - 3.4f, -1.99f, -0.68f});
  }
  for (std::size_t star = 0; star < pair.stars.size(); ++star) {
    builder.star(pair.stars[star],
                 {{(static_cast<float>(star) - 4.5f) * 0.37f - 3.4f, -2.88f, -0.68f}});
  }
  builder.frame(pair.awardsPanel, {"meshUIAwards", "matUIAwards", nullptr},
                builder.animation(UiAnimation::AwardsIntro),
                builder.animation(UiAnimation::AwardsExtro), {},
                {&pair.largeAwards[0], &pair.largeAwards[1], &pair.largeAwards[2], &pair.stars[0],
                 &pair.stars[1], &pair.stars[2], &pair.stars[3], &pair.stars[4], &pair.stars[5],
                 &pair.stars[6], &pair.stars[7], &pair.stars[8], &pair.stars[9], &sharedOverlay});
}

// A challenge pair: its details panel shows the canvases of the Inventor pair of the same
// letter; its awards panel the challenge best.
void buildChallengePair(const InterfaceTreeBuilder& builder, ChallengeDetailsWidgets& pair,
                        InventorDetailsWidgets& canvases, SharedChallengeDetailsWidgets& shared) {
  builder.frame(pair.panel, {"meshUIDetailsChallenge", "matUIDetails", nullptr},
                builder.animation(UiAnimation::DetailsIntro),
                builder.animation(UiAnimation::DetailsExtro), {},
                {&canvases.title, &canvases.description, &shared.detailsOverlay});

  largeAward(builder, pair.largeAward, "matAwardDoneGold", {-4.33f, -1.75f, -0.68f});
  builder.counter(pair.best, 2, false, false, false, "matCounter", {-2.7f, -2.2f, -0.6f});
  for (std::size_t star = 0; star < pair.stars.size(); ++star) {
    builder.star(pair.stars[star],
                 {{(static_cast<float>(star) - 1.0f) * 0.37f - 4.33f, -2.65f, -0.68f}});
  }
  // Under the best, right of the stars, clear of the overlay's bezel.
  builder.notice(pair.limit, {-2.55f, -2.89f, -0.66f});
  builder.frame(pair.awardsPanel, {"meshUIAwardsTime", "matUIAwards", nullptr},
                builder.animation(UiAnimation::AwardsIntro),
                builder.animation(UiAnimation::AwardsExtro), {},
                {&pair.largeAward, &pair.best, &pair.stars[0], &pair.stars[1], &pair.stars[2],
                 &pair.limit, &shared.awardsOverlay});
}

// One face of a prism: the award shown there and its stars, each turned about the prism's
// vertical axis to face out of that side.
struct PrismFace {
  float angle;
  Vector3 award;
  std::vector<Vector3> stars;
};

// The faces of a time or moves prism, bronze to gold; the completion prism has the first.
const std::array<PrismFace, 3>& prismFaces() {
  static const std::array<PrismFace, 3> faces = {{
      {-Pi / 2.0f, {0.9f, 0.15f, 0.0f}, {{0.9f, -0.6f, 0.0f}}},
      {Pi, {0.0f, 0.15f, 0.9f}, {{-0.185f, -0.6f, 0.9f}, {0.185f, -0.6f, 0.9f}}},
      {Pi / 2.0f,
       {-0.9f, 0.15f, 0.0f},
       {{-0.9f, -0.6f, -0.37f}, {-0.9f, -0.6f, 0.0f}, {-0.9f, -0.6f, 0.37f}}},
  }};
  return faces;
}

// Puts the award of a face on the prism: stood up, then turned to the face's side.
void prismAward(const InterfaceTreeBuilder& builder, UIWidgetMesh& award, const char* material,
                const PrismFace& face) {
  builder.assets(award, {"meshAwardLarge", material, nullptr});
  Transform& transform = award.transform();
  transform.setRotation(XAxis, -Pi / 2.0f);
  transform.rotate(YAxis, face.angle);
  transform.setPosition(face.award);
}

// A prism in its holder: the awards on their faces with their stars, the holder at its offset
// on the debrief board. The completion prism has one face, bronze's place, with three stars.
void buildPrism(const InterfaceTreeBuilder& builder, DebriefPrismWidgets& prism,
                const std::array<const char*, 3>& materials, bool completion, Vector3 offset) {
  const auto& faces = prismFaces();
  std::vector<UIWidget*> children;
  std::size_t nextStar = 0;
  const std::size_t faceCount = completion ? 1 : faces.size();
  const std::vector<Vector3> completionStars = {
      {0.9f, -0.6f, -0.37f}, {0.9f, -0.6f, 0.0f}, {0.9f, -0.6f, 0.37f}};
  for (std::size_t face = 0; face < faceCount; ++face) {
    prismAward(builder, prism.awards[face], materials[face], faces[face]);
    children.push_back(&prism.awards[face]);
    for (const Vector3& spot : completion ? completionStars : faces[face].stars) {
      builder.star(prism.stars[nextStar], {spot, YAxis, faces[face].angle});
      children.push_back(&prism.stars[nextStar++]);
    }
  }
  builder.assets(prism.prism, {"meshUIRotator", "matUIDebrief", nullptr});
  prism.prism.setChildCount(static_cast<int32_t>(children.size()));
  for (std::size_t slot = 0; slot < children.size(); ++slot) {
    prism.prism.setChild(static_cast<int32_t>(slot), children[slot]);
  }
  // The prism has no animation of its own: it is set to the award held before and its holder
  // turns it.
  showAtRest(prism.prism);
  builder.frame(prism.holder, {}, nullptr, nullptr, offset, {&prism.prism});
}

}  // namespace

void buildDetailsTrees(const InterfaceTreeBuilder& builder, InterfaceWidgets& widgets) {
  SharedInventorDetailsWidgets& shared = widgets.sharedInventorDetails;
  builder.button(shared.frontFlip, {nullptr, nullptr, "meshButtonCollSmall"},
                 {{-4.125f, -1.9f, -0.71f}});
  builder.button(shared.backFlip, {}, {{-4.215f, 1.85f, 0.74f}, XAxis, Pi});
  constexpr std::array<const char*, 6> SmallAwardMaterials = {
      "matAwardTimeBronze",  "matAwardTimeSilver",  "matAwardTimeGold",
      "matAwardMovesBronze", "matAwardMovesSilver", "matAwardMovesGold"};
  constexpr std::array<float, 3> SmallAwardRows = {1.02f, 0.47f, -0.08f};
  for (std::size_t award = 0; award < shared.smallAwards.size(); ++award) {
    const float x = award < 3 ? -4.94f : -3.0f;
    builder.decoration(shared.smallAwards[award], "meshAwardSmall", SmallAwardMaterials[award],
                       {{x, SmallAwardRows[award % 3], 0.7f}, XAxis, Pi / 2.0f});
  }
  builder.assets(shared.detailsOverlay, {"meshUIDetailsAA", "matUIDetails", nullptr});
  builder.assets(shared.awardsOverlay, {"meshUIAwardsAA", "matUIAwards", nullptr});

  for (InventorDetailsWidgets& pair : widgets.inventorDetails) {
    buildInventorDetailsPanel(builder, pair, shared);
    buildInventorAwardsPanel(builder, pair, shared.awardsOverlay);
  }
  holdFlipButtons(widgets, 0);

  SharedChallengeDetailsWidgets& sharedChallenge = widgets.sharedChallengeDetails;
  builder.assets(sharedChallenge.detailsOverlay,
                 {"meshUIDetailsChallengeAA", "matUIDetails", nullptr});
  builder.assets(sharedChallenge.awardsOverlay,
                 {"meshUIAwardsChallengeAA", "matUIAwards", nullptr});
  for (std::size_t pair = 0; pair < widgets.challengeDetails.size(); ++pair) {
    buildChallengePair(builder, widgets.challengeDetails[pair], widgets.inventorDetails[pair],
                       sharedChallenge);
  }
}

void holdFlipButtons(InterfaceWidgets& widgets, std::size_t pair) {
  // The slots the inner board's list in buildInventorDetailsPanel gives the two buttons.
  constexpr int32_t FrontFlipSlot = 2;
  constexpr int32_t BackFlipSlot = 3;
  SharedInventorDetailsWidgets& shared = widgets.sharedInventorDetails;
  for (std::size_t each = 0; each < widgets.inventorDetails.size(); ++each) {
    UIWidgetFrame& board = widgets.inventorDetails[each].innerBoard;
    const bool holds = each == pair;
    board.setChild(FrontFlipSlot, holds ? &shared.frontFlip : nullptr);
    board.setChild(BackFlipSlot, holds ? &shared.backFlip : nullptr);
  }
}

void buildDebriefTree(const InterfaceTreeBuilder& builder, DebriefWidgets& debrief) {
  builder.button(debrief.continueButton, {nullptr, nullptr, "meshButtonCollSmall"},
                 {{-0.96f, -2.6f, -1.75f}});
  builder.counter(debrief.time, 4, true, false, false, "matCounter", {-0.4f, 1.12f, -1.6f});
  builder.counter(debrief.moves, 3, false, false, false, "matCounter", {1.31f, 1.12f, -1.6f});
  buildPrism(builder, debrief.completion, {"matAwardDoneGold", nullptr, nullptr}, true,
             {-1.55f, 0.0f, -0.15f});
  buildPrism(builder, debrief.timePrism,
             {"matAwardTimeBronze", "matAwardTimeSilver", "matAwardTimeGold"}, false,
             {0.0f, 0.0f, -0.15f});
  buildPrism(builder, debrief.movesPrism,
             {"matAwardMovesBronze", "matAwardMovesSilver", "matAwardMovesGold"}, false,
             {1.55f, 0.0f, -0.15f});
  builder.star(debrief.tripleGoldStar, {{0.0f, -2.0f, -1.75f}});
  builder.notice(debrief.helpNote, {0.0f, -2.0f, -1.75f});
  builder.notice(debrief.notice, {0.0f, -2.5f, -1.75f});
  // Over the board's top (y 1.75): its lines run down from the canvas's top edge, 1.5 above
  // its centre, and five of them end just over the board.
  builder.assets(debrief.words, {"meshCanvasDetails", nullptr, nullptr});
  debrief.words.transform().setPosition({0.0f, 1.55f, -1.75f});
  debrief.words.setWritesLetterDepth(true);

  builder.frame(debrief.board, {"meshUIDebrief", "matUIDebrief", nullptr},
                builder.animation(UiAnimation::DebriefIntro),
                builder.animation(UiAnimation::DebriefExtro), {0.0f, 0.0f, 0.8f},
                {&debrief.continueButton, &debrief.time, &debrief.moves, &debrief.completion.holder,
                 &debrief.timePrism.holder, &debrief.movesPrism.holder, &debrief.tripleGoldStar,
                 &debrief.helpNote, &debrief.notice, &debrief.words});
}

void buildChallengeResultTrees(const InterfaceTreeBuilder& builder,
                               ChallengeResultWidgets& results) {
  largeAward(builder, results.successAward, "matAwardDoneGold", {0.0f, 0.2f, -1.75f});
  builder.button(results.successContinue, {nullptr, nullptr, "meshButtonCollSmall"},
                 {{-0.96f, -1.33f, -1.75f}});
  for (std::size_t star = 0; star < results.successStars.size(); ++star) {
    builder.star(results.successStars[star],
                 {{(static_cast<float>(star) - 1.0f) * 0.37f, -0.5f, -1.75f}});
  }
  builder.notice(results.successNotice, {0.0f, -1.9f, -1.75f});
  // Between the stars and Continue.
  builder.notice(results.successWords, {0.0f, -0.98f, -1.75f});
  builder.frame(results.successBoard, {"meshChallengeSuccess", "matUIDebrief", nullptr},
                builder.animation(UiAnimation::DebriefIntro),
                builder.animation(UiAnimation::DebriefExtro), {},
                {&results.successAward, &results.successContinue, &results.successStars[0],
                 &results.successStars[1], &results.successStars[2], &results.successNotice,
                 &results.successWords});

  builder.button(results.failureBack, {nullptr, nullptr, "meshButtonCollSmall"},
                 {{-1.83f, -1.1f, -0.65f}});
  builder.button(results.failureRetry, {nullptr, nullptr, "meshButtonCollSmall"},
                 {{0.39f, -1.1f, -0.65f}});
  builder.notice(results.failureNotice, {0.0f, -1.7f, -0.65f});
  // Between the board's heading and its buttons.
  builder.notice(results.failureWords, {-0.1f, -0.34f, -0.65f});
  builder.frame(
      results.failureBoard, {"meshChallengeFailTime", "matUIDebrief", nullptr},
      builder.animation(UiAnimation::ChallengeFailIntro),
      builder.animation(UiAnimation::ChallengeFailExtro), {},
      {&results.failureBack, &results.failureRetry, &results.failureNotice, &results.failureWords});
}
