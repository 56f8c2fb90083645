/*
 * Checks how pipe and gauge blocks are read, where a source's colour mark stands, and which colour
 * value each steam colour number gives. A gauge is also a pipe, so both kinds load through the
 * same helper, which takes a pipe reference. Blocks are written to a temporary file first, and the
 * results are read back through the gadget's accessors or the log.
 */
#include "mechanisms/GadgetPipe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mechanisms/GadgetGauge.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class GadgetPipeTest : public ProcessObjectsTest {
 protected:
  // Reads a pipe or gauge block, given without its opening brace.
  bool readBlock(GadgetPipe& pipe, const std::string& block) {
    OpenTextFile text(writeTempFile("pipe.txt", block));
    return pipe.load(text.reader, GadgetServices{});
  }
};

TEST_F(GadgetPipeTest, ReadsItsKeywords) {
  GadgetPipe pipe;
  ASSERT_TRUE(readBlock(pipe,
                        "LAYER 1 SOURCE true COLOR 4 OPENING_R 0.5 0 0 1 0 0\n"
                        "OPENING_D 0 -0.5 0 0 -1 0 LAYERCONNECT 2 0 3 EMIT fire IGNORELEAKS\n"
                        "STARTSOUND 6 }"))
      << loggedText();
  EXPECT_TRUE(pipe.isSource());
  EXPECT_EQ(pipe.colour(), 4);
  EXPECT_TRUE(pipe.hasOpening(OpeningRight));
  EXPECT_FALSE(pipe.hasOpening(OpeningUp));
  EXPECT_FALSE(pipe.hasOpening(OpeningLeft));
  EXPECT_TRUE(pipe.hasOpening(OpeningDown));
  EXPECT_EQ(pipe.openingPosition(OpeningDown), (Vector3{0, -0.5f, 0}));
  EXPECT_EQ(pipe.openingDirection(OpeningDown), (Vector3{0, -1, 0}));
  // The first number of LAYERCONNECT is a count, not a link: "2 0 3" means two links, to 0 and 3.
  EXPECT_EQ(pipe.layerLinks(), (std::vector<int32_t>{0, 3}));
  EXPECT_EQ(pipe.emitKind(), 1);
  EXPECT_TRUE(pipe.ignoresLeaks());
  EXPECT_EQ(pipe.startSound(), 6);
  // Reading an opening, even together with EMIT, creates no emitter for it yet; -1 stands for
  // none.
  EXPECT_EQ(pipe.emitter(OpeningRight), -1);

  GadgetPipe plain;
  ASSERT_TRUE(readBlock(plain, "SOURCE yes COLOR 259 }"));
  // A SOURCE word other than "true" still loads, but leaves the pipe a plain one.
  EXPECT_FALSE(plain.isSource());
  // 259 - 256 = 3.
  EXPECT_EQ(plain.colour(), 3);  // kept as a byte
  EXPECT_EQ(plain.emitKind(), 0);
}

// A source's mark stands on its valve until the puzzle moves it; a plain pipe shows none
// wherever it is asked to.
TEST_F(GadgetPipeTest, ASourcesMarkStandsOnItsValveOrWhereThePuzzleSetsIt) {
  const struct {
    const char* block;
    std::optional<Vector3> moved;
    std::size_t plates;
    Vector3 point;
  } cases[] = {
      {"SOURCE true COLOR 2 }", std::nullopt, 1, {0.0f, 0.0f, -0.145f}},
      {"SOURCE true COLOR 2 }", Vector3{0.1f, 0.0f, -0.31f}, 1, {0.1f, 0.0f, -0.31f}},
      {"COLOR 2 }", Vector3{0.1f, 0.0f, -0.31f}, 0, {}},
  };
  for (const auto& entry : cases) {
    GadgetPipe pipe;
    ASSERT_TRUE(readBlock(pipe, entry.block)) << entry.block << "\n" << loggedText();
    // Without a moved point the setter is not called, so the first case sees the default place of
    // the mark.
    if (entry.moved) {
      pipe.setSourceMarkPoint(*entry.moved);
    }
    const std::vector<SymbolPlate> plates = pipe.symbolPlates();
    ASSERT_EQ(plates.size(), entry.plates) << entry.block;
    if (!plates.empty()) {
      EXPECT_EQ(plates[0].colour, 2) << entry.block;
      EXPECT_FALSE(plates[0].small) << entry.block;
      EXPECT_EQ(plates[0].point, entry.point) << entry.block;
    }
  }
}

TEST_F(GadgetPipeTest, GaugeReadsMatchColourAndRelease) {
  GadgetGauge gauge;
  // The release direction points along x before anything is loaded, so the z direction checked
  // below must come from the block.
  ASSERT_EQ(gauge.releaseDirection(), (Vector3{1, 0, 0}));
  // RELEASE takes six numbers, the position and then the direction, in the same layout as the
  // OPENING keywords.
  ASSERT_TRUE(readBlock(gauge, "MATCHCOLOR 3 RELEASE 0 1 0 0 0 1 OPENING_L -0.5 0 0 -1 0 0 }"));
  EXPECT_EQ(gauge.matchColour(), 3);
  EXPECT_EQ(gauge.releasePosition(), (Vector3{0, 1, 0}));
  EXPECT_EQ(gauge.releaseDirection(), (Vector3{0, 0, 1}));
  EXPECT_TRUE(gauge.hasOpening(OpeningLeft));
  EXPECT_EQ(gauge.getType(), GadgetType::Gauge);
}

// Both kinds report a bad EMIT word with the same pipe message, but each names itself for an
// unknown keyword. LAYERCONNECT is unknown to a gauge and MATCHCOLOR to a plain pipe.
TEST_F(GadgetPipeTest, BadBlocksFailWithTheirMessage) {
  struct Case {
    bool gauge;
    const char* block;
    const char* message;
  } cases[] = {
      {false, "EMIT smoke }", "Unrecognized emitter type 'smoke' in gadgetPipe.\n"},
      {true, "EMIT smoke }", "Unrecognized emitter type 'smoke' in gadgetPipe.\n"},
      {false, "VALVE 1 }", "Unrecognized pipe property, VALVE"},
      {true, "LAYERCONNECT 1 0 }", "Unrecognized gauge property, LAYERCONNECT"},
      {false, "MATCHCOLOR 1 }", "Unrecognized pipe property, MATCHCOLOR"},
      {false, "OPENING_U 0 0.5 0 0 1 }", nullptr},
      {true, "RELEASE 0 0 0 }", nullptr},
      {false, "LAYERCONNECT 3 0 1 }", nullptr},
  };
  for (const Case& c : cases) {
    GadgetGauge gauge;
    GadgetPipe pipe;
    // The block is read through the base reference, yet a gauge must still apply its own keywords
    // and messages, so the load has to reach the gauge's version.
    GadgetPipe& read = c.gauge ? static_cast<GadgetPipe&>(gauge) : pipe;
    clearLogged();
    EXPECT_FALSE(readBlock(read, c.block)) << c.block;
    if (c.message != nullptr) {
      EXPECT_TRUE(logged(c.message)) << c.block << "\n" << loggedText();
    } else {
      // These blocks end before all their numbers are read, which fails without a message: five of
      // six for OPENING_U, three of six for RELEASE, and two links where LAYERCONNECT announced
      // three.
      EXPECT_EQ(loggedText(), "") << c.block;
    }
  }
}

// Colours 1, 2 and 4 are single bits and their sums are the mixes: 1 + 2 = 3 gives orange, and 1 +
// 2 + 4 = 7 gives dark grey. 8 has a colour of its own but does not mix, so 9 gives white, as 0
// does.
TEST_F(GadgetPipeTest, SteamColoursMixToTheirTableColours) {
  struct Case {
    uint8_t colour;
    uint32_t value;
  } cases[] = {
      {1, 0xD82020}, {2, 0xFFFF00}, {3, 0xFF8000}, {4, 0x4040FF}, {5, 0x6000A0},
      {6, 0x60C060}, {7, 0x404040}, {8, 0xDDDD8D}, {0, 0xFFFFFF}, {9, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    // The conversion to int makes a failure print the colour as a number; a uint8_t would be
    // streamed as a character.
    EXPECT_EQ(steamColourValue(c.colour), c.value) << int{c.colour};
  }
}

}  // namespace
