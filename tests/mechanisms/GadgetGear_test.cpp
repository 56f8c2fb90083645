/*
 * Checks how the text of a gear block becomes a gear's code, radius, teeth, pegs and steam power
 * link, and which blocks are refused. Each block goes through a temporary file into a newly made
 * gear, so no gear state carries over between cases. The log does carry over within a test, so the
 * failure cases clear it before each load.
 */
#include "mechanisms/GadgetGear.h"

#include <gtest/gtest.h>

#include <string>

#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class GadgetGearTest : public ProcessObjectsTest {
 protected:
  // Reads a gear block, given without its opening brace.
  bool readBlock(GadgetGear& gear, const std::string& block) {
    OpenTextFile text(writeTempFile("gear.txt", block));
    return gear.load(text.reader, GadgetServices{});
  }
};

TEST_F(GadgetGearTest, TypeSetsCodeAndRadius) {
  struct Case {
    const char* type;
    int32_t code;
    float radius;
  } cases[] = {
      {"1to1", 2, 0.5f},  {"engine1", 3, 0.5f},   {"1to3", 5, 0.25f},
      {"3to1", 6, 0.75f}, {"1to2", 7, 0.333333f}, {"2to1", 8, 0.666667f},
  };
  for (const Case& c : cases) {
    GadgetGear gear;
    ASSERT_TRUE(readBlock(gear, std::string("TYPE ") + c.type + " }")) << c.type;
    EXPECT_EQ(gear.displayMode(), c.code) << c.type;
    EXPECT_FLOAT_EQ(gear.radius(), c.radius) << c.type;
  }
  // A gear that has loaded no block already has the code and radius that TYPE 1to1 gives.
  GadgetGear plain;
  EXPECT_EQ(plain.displayMode(), 2);
  EXPECT_EQ(plain.radius(), 0.5f);
  EXPECT_EQ(plain.teeth(), 8);
  EXPECT_EQ(loggedText(), "");
}

TEST_F(GadgetGearTest, ReadsItsKeywords) {
  GadgetGear gear;
  ASSERT_TRUE(readBlock(gear,
                        "LAYER 2 ENGINESPEED 1.5 TEETH 16 PEGS xDyB STEAMPOWER 3 1 SOUNDID 4\n"
                        "PEGS A }"));
  EXPECT_EQ(gear.layer(), 2);
  EXPECT_EQ(gear.engineSpeed(), 1.5f);
  EXPECT_EQ(gear.teeth(), 16);
  // Letters anywhere in the word count, and a later PEGS adds to the earlier ones.
  EXPECT_EQ(gear.pegs(), GadgetGear::PegA | GadgetGear::PegB | GadgetGear::PegD);
  // STEAMPOWER takes two numbers, the tile first and then the gadget; with only one of them the
  // load fails, as BadBlocksFail shows.
  EXPECT_EQ(gear.steamPowerTile(), 3);
  EXPECT_EQ(gear.steamPowerGadget(), 1);
  EXPECT_EQ(gear.soundId(), 4);
  // ENGINESPEED, not TYPE, makes an engine.
  GadgetGear named;
  ASSERT_TRUE(readBlock(named, "TYPE engine1 }"));
  EXPECT_EQ(named.engineSpeed(), 0.0f);
}

TEST_F(GadgetGearTest, BadBlocksFail) {
  struct Case {
    const char* block;
    const char* message;
  } cases[] = {
      {"TYPE 1to4 }", nullptr},
      {"TEETH many }", nullptr},
      {"STEAMPOWER 3 }", nullptr},
      {"WIDTH 3 }", "Unrecognized gear property, WIDTH"},
      {"TEETH 0 }", "Error: TEETH 0 must be at least 1\n"},
  };
  for (const Case& c : cases) {
    clearLogged();
    GadgetGear gear;
    EXPECT_FALSE(readBlock(gear, c.block)) << c.block;
    if (c.message != nullptr) {
      EXPECT_TRUE(logged(c.message)) << c.block << "\n" << loggedText();
    } else {
      // A null message marks a block that must fail without logging anything, such as a word where
      // a number belongs.
      EXPECT_EQ(loggedText(), "") << c.block;
    }
    // The refused TEETH 0 must not be stored either: the gear keeps its default of 8.
    EXPECT_EQ(gear.teeth(), 8) << c.block;
  }
}

}  // namespace
