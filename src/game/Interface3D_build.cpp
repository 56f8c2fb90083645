// Interface3D: building every widget tree once at start-up, with the fonts and the animation
// table, and the trees of the title, the how-to and options screens, the level select and the
// iris. The panels and result boards are in Interface3D_build_panels.cpp, the in-game display
// in Interface3D_build_hud.cpp.
#include "game/Interface3D_build.h"

#include <numbers>

#include "assets/AssetLibrary.h"
#include "assets/StringLibrary.h"
#include "core/Preferences.h"
#include "game/Interface3D.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The title's letters: "TARN" then "VEE", a letter 1.0 high every 1.05 within a word, the second
// word 0.55 further.
constexpr std::size_t LogoFirstWordLetters = 4;
// The step from one letter's centre to the next within a word. LogoWordGap is added on top of it,
// so the N and the V stand 1.05 + 0.55 = 1.60 apart.
constexpr float LogoLetterSpacing = 1.05f;
constexpr float LogoWordGap = 0.55f;

// Reads one of the interface's fonts in the preferences' language (English without
// preferences); a font that cannot be read is reported by the font and writes nothing.
void loadFont(CustomFont& font, const FontFiles& files, const Preferences* preferences) {
  // Built on each call and kept until the function returns, because chosen refers to it when no
  // preferences were given. The image and the character map are both resolved through the same
  // preferences, so the two files of a font come from one language.
  const Preferences defaults;
  const Preferences& chosen = preferences != nullptr ? *preferences : defaults;
  font.set(chosen.localPath(files.image), chosen.localPath(files.characterMap), files.localized);
}

}  // namespace

// Turns the widget about its own origin and then puts it at the position, both in its parent's
// space. Places written with a position alone take the axis and angle that WidgetPlace gives by
// default.
Transform placedTransform(const WidgetPlace& place) {
  Transform transform;
  transform.setRotation(place.axis, place.angle);
  transform.setPosition(place.position);
  return transform;
}

// Null both without a library and for a name the library lacks, so the trees can be built with no
// assets at all. The material and animation lookups below follow the same rule.
Mesh* InterfaceTreeBuilder::mesh(const char* name) const {
  return library_ != nullptr ? library_->findMesh(name) : nullptr;
}

Material* InterfaceTreeBuilder::material(const char* name) const {
  return library_ != nullptr ? library_->findMaterial(name) : nullptr;
}

Animation* InterfaceTreeBuilder::animation(const char* name) const {
  return library_ != nullptr ? library_->findAnimation(name) : nullptr;
}

// Without a library the widget is left exactly as it was constructed; its place in the tree is
// still set by the callers, so the structure is complete even when nothing can be drawn.
void InterfaceTreeBuilder::assets(UIWidget& widget, const WidgetAssetNames& names) const {
  if (library_ != nullptr) {
    lookUpWidgetAssets(widget, *library_, names);
  }
}

// Joins a frame to its children and its two board animations. Either animation may be null when
// the table has no entry for it. The offset is relative to the frame's own parent. The children
// are given by address, so they must be long-lived widgets such as the members of
// InterfaceWidgets.
void InterfaceTreeBuilder::frame(UIWidgetFrame& frame, const WidgetAssetNames& names,
                                 Animation* intro, Animation* extro, Vector3 offset,
                                 std::initializer_list<UIWidget*> children) const {
  assets(frame, names);
  frame.setIntro(intro);
  frame.setExtro(extro);
  frame.placement().setPosition(offset);
  // The slots are counted before they are filled; setChild then takes slots 0 to count - 1 in the
  // order of the list. A widget left out of the list is in no slot of this frame, even if it was
  // given its assets and place.
  frame.setChildCount(static_cast<int32_t>(children.size()));
  int32_t slot = 0;
  for (UIWidget* child : children) {
    frame.setChild(slot++, child);
  }
}

// Gives the canvas its mesh and place only. The words are written later through writeNotice or
// writeWords, once there is something to say.
void InterfaceTreeBuilder::notice(UIWidgetCanvas& canvas, Vector3 position) const {
  assets(canvas, {"meshCanvasLabel", nullptr, nullptr});
  canvas.transform().setPosition(position);
  canvas.setWritesLetterDepth(true);
}

// A null mesh or material name stands for the ordinary round button, while the collision name is
// passed on as given. So {nullptr, nullptr, "meshButtonCollSmall"} draws meshButtonRound in
// matButtonRound and is given the small collision mesh. The push and release animations come from
// the animation table, which must be filled before any button is built.
void InterfaceTreeBuilder::button(UIWidgetButton& button, const WidgetAssetNames& names,
                                  const WidgetPlace& place) const {
  assets(button,
         {names.mesh != nullptr ? names.mesh : "meshButtonRound",
          names.material != nullptr ? names.material : "matButtonRound", names.collisionMesh});
  button.setAnimations(animation(UiAnimation::ButtonPush), animation(UiAnimation::ButtonRelease));
  button.placement() = placedTransform(place);
}

// A mesh with no collision mesh of its own. The place goes into transform(), as for the counters,
// dials and canvases, whereas buttons and frames are placed through placement().
void InterfaceTreeBuilder::decoration(UIWidgetMesh& mesh, const char* meshName,
                                      const char* materialName, const WidgetPlace& place) const {
  assets(mesh, {meshName, materialName, nullptr});
  mesh.transform() = placedTransform(place);
}

void InterfaceTreeBuilder::star(UIWidgetMesh& star, const WidgetPlace& place) const {
  decoration(star, "meshStar", "matSilver", place);
}

void InterfaceTreeBuilder::counter(UIWidgetCounter& counter, int32_t digits, bool timeFormat,
                                   bool timerMode, bool rollingMode, const char* materialName,
                                   Vector3 position) const {
  assets(counter, {"meshCounter", materialName, nullptr});
  counter.setup(digits, timeFormat, timerMode, rollingMode);
  counter.transform().setPosition(position);
}

// Starts a custom play without an animation and stops it within the same call, so no update comes
// between the two. The stop has to follow the play.
void showAtRest(UIWidgetFrame& frame) {
  frame.playCustom(nullptr, false, 0);
  frame.stopCustom();
}

// Builds two nested boards: the menu board with its eight buttons hangs on the title board, beside
// the letters and the notice, so its offset of -3.3 is measured from the title board. The menu
// board is two-sided, with the main menu at negative z and the challenge menu at positive z.
void buildTitleTree(const InterfaceTreeBuilder& builder, TitleWidgets& title) {
  // One mesh per entry of logoLetters, in reading order, the E standing twice. The loop runs over
  // logoLetters and indexes this table, so the two must keep the same length.
  constexpr std::array<const char*, 7> LetterMeshes = {"meshUILogoT", "meshUILogoA", "meshUILogoR",
                                                       "meshUILogoN", "meshUILogoV", "meshUILogoE",
                                                       "meshUILogoE"};
  for (std::size_t letter = 0; letter < title.logoLetters.size(); ++letter) {
    UIWidgetFrame& frame = title.logoLetters[letter];
    builder.assets(frame, {LetterMeshes[letter], "matUILogoLetters", nullptr});
    // "TARN VEE": the letters of a word LogoLetterSpacing apart, the words LogoWordGap further,
    // the whole name centred on the board.
    const float wordGap = letter >= LogoFirstWordLetters ? LogoWordGap : 0.0f;
    // Distance from the first letter's centre to the last one's: 6 * 1.05 + 0.55 = 6.85. Taking
    // half of it from each x puts the T at -3.425, the N at -0.275, the V at 1.325 and the last E
    // at 3.425.
    const float span =
        static_cast<float>(title.logoLetters.size() - 1) * LogoLetterSpacing + LogoWordGap;
    frame.placement().setPosition(
        {static_cast<float>(letter) * LogoLetterSpacing + wordGap - 0.5f * span, 0.21f, -0.35f});
  }

  // The buttons share x and z and differ only in height. The steps are uneven (0.76 from Play to
  // Challenge, 0.97 from Challenge to How-to), so each height is listed rather than computed.
  const std::array<std::pair<UIWidgetButton*, float>, 5> front = {{{&title.play, 1.585f},
                                                                   {&title.challenge, 0.825f},
                                                                   {&title.howto, -0.145f},
                                                                   {&title.options, -0.915f},
                                                                   {&title.quit, -1.68f}}};
  for (const auto& [button, y] : front) {
    builder.button(*button, {"meshButtonRoundLarge", nullptr, "meshButtonCollLarge"},
                   {{-1.65f, y, -0.8f}});
  }
  // The challenge menu on the board's back.
  builder.button(title.challengeBack, {"meshButtonRoundLarge", nullptr, "meshButtonCollLarge"},
                 {{-1.25f, 1.75f, 0.8f}, {1, 0, 0}, Pi});
  // A half turn about x maps (y, z) to (-y, -z). On the turned board the two challenge buttons
  // therefore stand high, at y 1.53, and the back button low, at y -1.75.
  builder.button(title.timeChallenge, {"meshButtonRoundLarge", nullptr, "meshButtonCollSmall"},
                 {{-2.32f, -1.53f, 0.8f}, {1, 0, 0}, Pi});
  builder.button(title.moveChallenge, {"meshButtonRoundLarge", nullptr, "meshButtonCollSmall"},
                 {{0.65f, -1.53f, 0.8f}, {1, 0, 0}, Pi});

  // The same eight buttons placed above must be listed here; a new button needs both its place and
  // an entry in this list to belong to the board.
  builder.frame(title.menuBoard, {"meshUIMenu", "matUIMenu", nullptr},
                builder.animation(UiAnimation::MenuIntro),
                builder.animation(UiAnimation::MenuExtro), {0.0f, -3.3f, 0.0f},
                {&title.play, &title.challenge, &title.howto, &title.options, &title.quit,
                 &title.challengeBack, &title.timeChallenge, &title.moveChallenge});
  // Either side of the menu board hides the buttons on the other.
  title.menuBoard.setSolidBoard(BoardRoundedEdge);
  // A child of the title board and not of the menu board, so it keeps facing the player when the
  // menu board shows its back.
  builder.notice(title.notice, {0.0f, -5.9f, -0.6f});
  builder.frame(title.titleBoard, {"meshUIEntry", "matUIEntryMain", nullptr},
                builder.animation(UiAnimation::EntryIntro),
                builder.animation(UiAnimation::EntryExtro), {0.0f, 0.2f, 0.0f},
                {&title.menuBoard, &title.logoLetters[0], &title.logoLetters[1],
                 &title.logoLetters[2], &title.logoLetters[3], &title.logoLetters[4],
                 &title.logoLetters[5], &title.logoLetters[6], &title.notice});
}

// Pages one and two are the two sides of one board, and page three is a second board. Both hang on
// the same frame at the same offset with the same animations, so they would overlap if both stood
// shown at rest.
void buildHowtoTree(const InterfaceTreeBuilder& builder, HowtoWidgets& howto) {
  const WidgetAssetNames buttonArt = {nullptr, nullptr, "meshButtonCollSmaller"};
  builder.button(howto.backPageOne, buttonArt, {{-3.14f, -2.49f, -0.75f}});
  builder.button(howto.next, buttonArt, {{1.78f, -2.49f, -0.75f}});
  // Page two is laid out upside down on the back. Its Back button at (y 2.49, z 0.78) comes to
  // (-2.49, -0.78) after the half turn, practically where page one's stands, so the button does
  // not seem to move between the pages.
  builder.button(howto.backPageTwo, buttonArt, {{-3.14f, 2.49f, 0.78f}, {1, 0, 0}, Pi});
  builder.button(howto.previous, buttonArt, {{-0.6f, 2.49f, 0.78f}, {1, 0, 0}, Pi});
  builder.button(howto.nextPageTwo, buttonArt, {{1.78f, 2.49f, 0.78f}, {1, 0, 0}, Pi});

  builder.assets(howto.pageOne, {"meshCanvasHowto", nullptr, nullptr});
  howto.pageOne.transform().setPosition({0.0f, 0.3f, -0.65f});
  builder.assets(howto.pageTwo, {"meshCanvasHowto", nullptr, nullptr});
  // The half turn brings (0, -0.3, 0.65) to (0, 0.3, -0.65), exactly page one's position, so both
  // texts appear in the same spot.
  howto.pageTwo.transform() = placedTransform({{0.0f, -0.3f, 0.65f}, {1, 0, 0}, Pi});

  // Page two: the time awards beside the stars each gives.
  constexpr std::array<const char*, 3> AwardMaterials = {"matAwardTimeGold", "matAwardTimeSilver",
                                                         "matAwardTimeBronze"};
  // Heights on the back side, so the lowest value is the top row once the board is turned: gold at
  // -0.8, then silver at -0.25 and bronze at 0.3. StarSpots repeats these heights and has to
  // change with them.
  constexpr std::array<float, 3> AwardRows = {-0.8f, -0.25f, 0.3f};
  for (std::size_t award = 0; award < howto.smallAwards.size(); ++award) {
    builder.decoration(howto.smallAwards[award], "meshAwardSmall", AwardMaterials[award],
                       {{-3.0f, AwardRows[award], 0.74f}, {1, 0, 0}, Pi / 2.0f});
  }
  // Three stars for gold, two for silver and one for bronze, 0.3 apart and each row centred on x
  // -2.0. The silver pair, for example, stands at -2.15 and -1.85.
  constexpr std::array<std::array<float, 2>, 6> StarSpots = {{{-2.3f, -0.8f},
                                                              {-2.0f, -0.8f},
                                                              {-1.7f, -0.8f},
                                                              {-2.15f, -0.25f},
                                                              {-1.85f, -0.25f},
                                                              {-2.0f, 0.3f}}};
  for (std::size_t star = 0; star < howto.stars.size(); ++star) {
    builder.star(howto.stars[star],
                 {{StarSpots[star][0], StarSpots[star][1], 0.76f}, {1, 0, 0}, Pi});
  }

  builder.frame(howto.board, {"meshUIHowtoMenu", "matUIHowto", nullptr},
                builder.animation(UiAnimation::HowtoMenuIntro),
                builder.animation(UiAnimation::HowtoMenuExtro), {0.0f, 4.0f, 0.0f},
                {&howto.backPageOne, &howto.next, &howto.backPageTwo, &howto.previous,
                 &howto.nextPageTwo, &howto.pageOne, &howto.pageTwo, &howto.smallAwards[0],
                 &howto.smallAwards[1], &howto.smallAwards[2], &howto.stars[0], &howto.stars[1],
                 &howto.stars[2], &howto.stars[3], &howto.stars[4], &howto.stars[5]});
  howto.board.setSolidBoard(BoardRoundedEdge);

  // Page three: the keys board, its buttons and page where page one's stand on the board.
  builder.button(howto.backPageThree, buttonArt, {{-3.14f, -2.49f, -0.75f}});
  builder.button(howto.previousPageThree, buttonArt, {{1.78f, -2.49f, -0.75f}});
  builder.assets(howto.pageThree, {"meshCanvasHowto", nullptr, nullptr});
  howto.pageThree.transform().setPosition({0.0f, 0.3f, -0.65f});
  builder.frame(howto.keysBoard, {"meshUIHowtoKeys", "matUIHowto", nullptr},
                builder.animation(UiAnimation::HowtoMenuIntro),
                builder.animation(UiAnimation::HowtoMenuExtro), {0.0f, 4.0f, 0.0f},
                {&howto.backPageThree, &howto.previousPageThree, &howto.pageThree});
  howto.keysBoard.setSolidBoard(BoardRoundedEdge);
  builder.frame(howto.frame, {"meshUIHowtoMain", "matUIHowto", nullptr},
                builder.animation(UiAnimation::HowtoIntro),
                builder.animation(UiAnimation::HowtoExtro), {}, {&howto.board, &howto.keysBoard});
}

// Reuses the how-to screen's outer frame mesh and its board animations, with the board at the same
// offset, so both screens come in alike. The dials get a collision mesh besides the drawn one.
void buildOptionsTree(const InterfaceTreeBuilder& builder, OptionsWidgets& options) {
  builder.button(options.back, {nullptr, nullptr, "meshButtonCollSmall"},
                 {{-0.72f, -2.16f, -0.7f}});
  builder.assets(options.musicVolume,
                 {"meshUIDialVolume", "matUIOptions", "meshUIDialVolumeCollision"});
  options.musicVolume.transform().setPosition({-1.6f, -0.02f, -0.58f});
  builder.assets(options.effectsVolume,
                 {"meshUIDialVolume", "matUIOptions", "meshUIDialVolumeCollision"});
  options.effectsVolume.transform().setPosition({1.6f, -0.02f, -0.58f});
  builder.assets(options.resolution,
                 {"meshUIDialResolution", "matSilver", "meshUIDialResCollision"});
  options.resolution.transform().setPosition({1.55f, -1.45f, -0.58f});
  builder.assets(options.displayMode, {"meshUIDial", "matUIOptions", "meshButtonCollCentered"});
  options.displayMode.transform().setPosition({-1.7f, -0.76f, -0.7f});
  builder.assets(options.colourShapes, {"meshUIDial", "matUIOptions", "meshButtonCollCentered"});
  options.colourShapes.transform().setPosition({-1.7f, -1.45f, -0.7f});
  // Below the resolution dial, right of Back, where the board is bare.
  builder.assets(options.soundNotice, {"meshCanvasNotice", nullptr, nullptr});
  // Only the canvas is placed here. Its texture size and words are set by writeSoundNotice, after
  // the tree has been built.
  options.soundNotice.transform().setPosition({2.07f, -2.3f, -0.52f});

  builder.frame(options.board, {"meshUIOptions", "matUIOptions", nullptr},
                builder.animation(UiAnimation::HowtoMenuIntro),
                builder.animation(UiAnimation::HowtoMenuExtro), {0.0f, 4.0f, 0.0f},
                {&options.back, &options.musicVolume, &options.effectsVolume, &options.resolution,
                 &options.displayMode, &options.colourShapes, &options.soundNotice});
  builder.frame(options.frame, {"meshUIHowtoMain", "matUIHowto", nullptr},
                builder.animation(UiAnimation::HowtoIntro),
                builder.animation(UiAnimation::HowtoExtro), {}, {&options.board});
}

// The list is handed the addresses of the three fonts, so the arguments must be objects that live
// as long as the interface, as its own font members do, and not temporaries.
void buildLevelSelectTree(const InterfaceTreeBuilder& builder, LevelSelectWidgets& levelSelect,
                          const CustomFont& rowFont, const CustomFont& selectedFont,
                          const CustomFont& symbolFont) {
  builder.button(levelSelect.back, {nullptr, nullptr, "meshButtonCollSmaller"},
                 {{-1.73f, -2.665f, -0.205f}});
  builder.button(levelSelect.play, {nullptr, nullptr, "meshButtonCollSmall"},
                 {{0.055f, -2.665f, -0.205f}});
  // Four digits, with the time, timer and rolling modes all off.
  builder.counter(levelSelect.stars, 4, false, false, false, "matCounter", {-0.06f, 1.95f, -0.05f});

  builder.assets(levelSelect.slider, {"meshUISliderTab", "matUISelect", "meshUISliderPosition"});
  levelSelect.slider.placement().setPosition({1.77f, -0.32f, 0.7f});
  levelSelect.slider.setValue(0.0f);

  UIWidgetScroller2Col& list = levelSelect.list;
  builder.assets(list, {"meshScroller", "matParchment", nullptr});
  list.transform().setPosition({-0.1f, -0.32f, -0.1f});
  list.setFonts(&rowFont, &selectedFont);
  list.setSecondFont(&symbolFont);
  // The knobs and the slider are linked to the scrolling list and are also children of the board.
  // The list needs the links to work with them, and the board needs them as children to place them
  // in the tree.
  list.setKnobs(&levelSelect.scrollUp, &levelSelect.scrollDown);
  list.setSlider(&levelSelect.slider);

  // The knobs spin about a level axis beside the list.
  builder.assets(levelSelect.scrollUp, {"meshScrollerKnob", "matUISelect", nullptr});
  levelSelect.scrollUp.transform() = placedTransform({{1.85f, 1.25f, 0.1f}, {0, 1, 0}, -Pi / 2});
  builder.assets(levelSelect.scrollDown, {"meshScrollerKnob", "matUISelect", nullptr});
  levelSelect.scrollDown.transform() = placedTransform({{1.85f, -1.89f, 0.1f}, {0, 1, 0}, -Pi / 2});

  builder.assets(levelSelect.overlay, {"meshUISelectAA", "matUISelect", nullptr});
  builder.notice(levelSelect.notice, {0.0f, -3.3f, -0.6f});

  builder.frame(levelSelect.board, {"meshUISelect", "matUISelect", nullptr},
                builder.animation(UiAnimation::SelectIntro),
                builder.animation(UiAnimation::SelectExtro), {0.0f, 0.0f, -0.7f},
                {&levelSelect.back, &levelSelect.play, &levelSelect.stars, &levelSelect.slider,
                 &levelSelect.list, &levelSelect.scrollUp, &levelSelect.scrollDown,
                 &levelSelect.overlay, &levelSelect.notice});
}

// Boards keep their fronts at negative z, so z 3.0 puts the iris behind them. It has two meshes,
// the ordinary one and one for the shut state; the second is null when the library lacks it.
void buildIris(const InterfaceTreeBuilder& builder, UIWidgetIris& iris) {
  builder.assets(iris, {"meshIris", "matIris", nullptr});
  iris.setShutMesh(builder.mesh("meshIrisShut"));
  iris.transform().setPosition({0.0f, 0.0f, 3.0f});
}

namespace {

// Writes the options board's notice, centred line by line in the player's language, when the
// game has no sound; hides it when it has.
void writeSoundNotice(UIWidgetCanvas& notice, const CustomFont& font, const StringLibrary* strings,
                      bool soundPlays) {
  // Emptied first, so that writing again cannot leave the earlier lines under the new ones.
  notice.clearLines();
  if (soundPlays) {
    notice.hide();
    return;
  }
  // The texture size is asked for before the text is looked up. When the string is missing, the
  // canvas stays shown but has no lines.
  notice.requestTexture(SoundNoticeWidth, SoundNoticeHeight);
  const StringMultiLine* text = strings != nullptr ? strings->find(NoSoundKey) : nullptr;
  if (text == nullptr) {
    return;
  }
  constexpr int32_t LineHeight = 24;
  constexpr int32_t Centred = 1;
  // Centres the block of lines vertically: two lines take 48 pixels, so the first starts 24 above
  // the canvas's middle and the second at the middle. The count is cast to a signed type so that a
  // text taller than the canvas gives a negative start, not a huge one.
  int32_t y = (SoundNoticeHeight - LineHeight * static_cast<int32_t>(text->lineCount())) / 2;
  for (const std::string& line : text->lines()) {
    // With centred alignment x is the middle of the line, hence half the width. Each line is
    // scaled by itself, so one long line does not shrink the others.
    notice.addLine(&font, SoundNoticeWidth / 2, y, line, Centred,
                   font.fitScale(line, SoundNoticeWidth));
    y += LineHeight;
  }
}

}  // namespace

// The parts are given references to members declared before them, so the order of declaration in
// the class matters. The display borrows services_, the interface's own copy, which lets it see
// the flow that setPuzzleFlow stores later. The fonts and the animation table are still empty when
// handed to the details and the how-to board; the body fills them.
Interface3D::Interface3D(const InterfaceServices& services)
    : services_(services),
      display_(widgets_.hud, widgets_.iris, services_, *this),
      hint_({.assets = services_.assets, .strings = services_.strings}),
      details_(widgets_, services_, font18_, font28_, animations_),
      howto_(widgets_.howto, font18_, services_.strings,
             services_.preferences != nullptr ? &services_.preferences->bindings : nullptr,
             animations_) {
  widgetContext_.sounds = services_.sounds;
  loadFont(font18_, Font18Files, services_.preferences);
  loadFont(font18Selected_, Font18SelectedFiles, services_.preferences);
  loadFont(font18Light_, Font18LightFiles, services_.preferences);
  loadFont(fontSymbols_, FontSymbolFiles, services_.preferences);
  loadFont(font28_, Font28Files, services_.preferences);

  AssetLibrary* library = services_.assets;
  if (library != nullptr) {
    // The table's index is the UiAnimation value, so UiAnimationNames must keep the order of that
    // enum. An animation that is not found leaves a null entry, and without a library the whole
    // table stays null.
    for (std::size_t index = 0; index < animations_.size(); ++index) {
      animations_[index] = library->findAnimation(UiAnimationNames[index]);
    }
  }

  // Made only now because the trees read their button and board animations from the table as they
  // are built; an earlier builder would hand out nulls.
  const InterfaceTreeBuilder builder(library, animations_);
  buildTitleTree(builder, widgets_.title);
  buildIris(builder, widgets_.iris);
  buildLevelSelectTree(builder, widgets_.levelSelect, font18_, font18Selected_, fontSymbols_);
  buildDebriefTree(builder, widgets_.debrief);
  buildDetailsTrees(builder, widgets_);
  buildHowtoTree(builder, widgets_.howto);
  buildChallengeResultTrees(builder, widgets_.challengeResult);
  buildHudTree(builder, widgets_.hud);
  buildLevelPlateTree(builder, widgets_.levelPlate);
  buildOptionsTree(builder, widgets_.options);
  // Needs font18_ loaded, since the lines are measured to fit the canvas. A null sound service is
  // what counts as having no sound.
  writeSoundNotice(widgets_.options.soundNotice, font18_, services_.strings,
                   services_.sounds != nullptr);

  InterfaceWidgets& w = widgets_;
  // The iris goes last: it lies behind every board, so drawn after them its hidden fragments
  // fail the depth test before they are shaded. It is never picked.
  roots_ = {&w.title.titleBoard,
            &w.levelSelect.board,
            &w.debrief.board,
            &w.inventorDetails[0].panel,
            &w.inventorDetails[0].awardsPanel,
            &w.inventorDetails[1].panel,
            &w.inventorDetails[1].awardsPanel,
            &w.howto.frame,
            &w.challengeResult.successBoard,
            &w.challengeResult.failureBoard,
            &w.challengeDetails[0].panel,
            &w.challengeDetails[0].awardsPanel,
            &w.challengeDetails[1].panel,
            &w.challengeDetails[1].awardsPanel,
            &w.hud.root,
            &w.levelPlate.root,
            &w.options.frame,
            &w.iris};

  // Each slot is dereferenced here, so the list above must name exactly RootCount roots: a shorter
  // one would still compile and leave null pointers at its end. This runs after the trees are
  // complete, so that the shared hover, focus and press sound reach the widgets in them.
  for (UIWidget* root : roots_) {
    root->attachContext(&widgetContext_);
  }

  camera_ = WidgetCamera::forInterface(viewport_);
  pendingClick_.reset();
}
