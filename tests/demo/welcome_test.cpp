// The welcome screen: the tune as data and as sound, the background
// updater's screen, "Skip Music?", the four boxes and their colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "answers.h"
#include "demo/welcome/stages.h"
#include "demo/welcome/tune.h"
#include "demo/welcome/welcome.h"
#include "support/tone_measure.h"
#include "support/wav_read.h"
#include "tazu.h"

namespace {

std::vector<TuneNote> Notes() {
  std::vector<TuneNote> notes;
  for (const TuneNote* n = WelcomeTune; n->Frequency != 0; ++n) notes.push_back(*n);
  return notes;
}

TEST(WelcomeTune, HasItsOpeningItsCloseAndItsCountOfEachLength) {
  std::vector<TuneNote> notes = Notes();
  ASSERT_EQ(notes.size(), 207u);
  const TuneNote opening[] = {{659, 10}, {622, 10}, {659, 20}, {494, 20}, {415, 20}, {494, 20},
                              {330, 10}, {370, 10}, {330, 10}, {311, 10}, {330, 20}, {247, 20}};
  const TuneNote close[] = {{123, 40}, {103, 60}, {123, 80}, {82, 200}};
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(notes[i].Frequency, opening[i].Frequency) << i;
    EXPECT_EQ(notes[i].Duration, opening[i].Duration) << i;
  }
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(notes[203 + i].Frequency, close[i].Frequency) << i;
    EXPECT_EQ(notes[203 + i].Duration, close[i].Duration) << i;
  }
  std::set<uint16_t> frequencies;
  std::map<uint16_t, int> lengths;
  for (const TuneNote& n : notes) {
    frequencies.insert(n.Frequency);
    ++lengths[n.Duration];
  }
  EXPECT_EQ(frequencies, (std::set<uint16_t>{82, 103, 123, 156, 165, 185, 208, 220, 247, 277, 311, 330, 370, 415,
                                             440, 494, 554, 622, 659}));
  EXPECT_EQ(lengths, (std::map<uint16_t, int>{{10, 182}, {20, 16}, {16, 4}, {32, 1}, {40, 1}, {60, 1}, {80, 1},
                                              {200, 1}}));
}

// What start-up has done by the time the welcome screen shows.
void StartUp() {
  InitVideo();
  CursorOff();
  TrapInt23();
  SetShadowColor(0x08);
  YesNoShadowOn();
  InitMouse(0);
}

std::vector<Answer> ThroughTheBoxes() {
  return {{"objectives in mind:", kEnter},
          {"50 lines video modes", kEnter},
          {"Keyboard macros and many more", kEnter},
          {"to speed-up your work!", kEnter}};
}

std::vector<Answer> Then(std::vector<Answer> first, std::vector<Answer> then) {
  for (Answer& a : then) first.push_back(std::move(a));
  return first;
}

// The tones of a recording; a semitone apart is a new tone.
std::vector<MeasuredTone> Tones(const std::string& path) {
  uint32_t rate = 0;
  std::vector<float> samples = ReadWav(path, &rate);
  std::remove(path.c_str());
  return MeasureTones(samples, rate, 0.03);
}

// The frequency the timer gives for a note (the library's divisor over
// the timer's true clock).
double Sounding(uint16_t hz) { return 1193182.0 / double(1193280 / hz); }

// The tune in order, after the title card's one short tone.
void ExpectTheTune(const std::vector<MeasuredTone>& tones, size_t count) {
  std::vector<TuneNote> notes = Notes();
  ASSERT_EQ(tones.size(), 1 + count);
  EXPECT_NEAR(tones[0].hz, Sounding(2637), 3.0);
  for (size_t i = 0; i < count; ++i) EXPECT_NEAR(tones[1 + i].hz, Sounding(notes[i].Frequency), 1.0) << "note " << i;
}

// Each note sounds for its length rounded up to whole ticks of the DOS
// clock it is timed by, and the next one follows at once.
void ExpectNotesJoined(const std::vector<MeasuredTone>& tones) {
  std::vector<TuneNote> notes = Notes();
  ASSERT_EQ(tones.size(), 1 + notes.size());
  constexpr double kTick = 65536.0 / 1193182.0;
  for (size_t i = 0; i < notes.size(); ++i) {
    const MeasuredTone& t = tones[1 + i];
    double ticks = std::ceil(notes[i].Duration / (100 * kTick));
    EXPECT_NEAR(t.seconds, ticks * kTick, 1.0 / t.hz + 0.001) << "note " << i;
    if (i + 1 < notes.size()) {
      EXPECT_LE(tones[2 + i].start - (t.start + t.seconds), 0.001) << "silence after note " << i;
    }
  }
  double whole = tones.back().start + tones.back().seconds - tones[1].start;
  EXPECT_GE(whole, 26.2);
  EXPECT_LE(whole, 29.0);
}

// The colour the updater's notes have at each call, from its tick table.
uint8_t NoteColourAt(uint16_t call) {
  constexpr std::pair<uint16_t, uint8_t> kFrom[] = {{400, 0x70}, {360, 0x75}, {320, 0x7E}, {280, 0x7B},
                                                   {240, 0x7C}, {200, 0x7B}, {160, 0x7E}, {120, 0x75},
                                                   {80, 0x70},  {40, 0x71},  {0, 0x74}};
  for (auto [from, colour] : kFrom)
    if (call >= from) return colour;
  return 0;
}

TEST(WelcomeMusic, TheWholeTunePlaysWhileTheScreenIsUpdated) {
  std::string path = TempWav("welcome");
  std::map<uint16_t, uint8_t> note_colour;  // by updater call
  std::map<std::string, uint16_t> first_seen;
  int row1_half = -1, row1_full = -1;
  {
    tazu::HeadlessMachine pc({"--sound=" + path});
    StartUp();
    Answers user(pc, ThroughTheBoxes());
    uint16_t last = 0;
    user.each_tick = [&] {
      // Looked at before this tick's call: UpdaterTicks calls have run.
      uint16_t calls = UpdaterTicks;
      if (calls == last) return;
      last = calls;
      int col = NoteCol == 2 ? 78 : NoteCol - 2;
      note_colour[uint16_t(calls - 1)] = pc.Attr(1, col);
      EXPECT_EQ(pc.Attr(23, 79 - col), pc.Attr(1, col));
      for (const char* text : {"Welcome to TAZU Library DEMO!", "K.W. Dorn", "Meanwhile, using"})
        if (!first_seen.count(text) && pc.Screen().find(text) != std::string::npos) first_seen[text] = calls;
      auto notes = [&](int row) {
        int n = 0;
        for (int c = 0; c < 80; ++c) n += pc.Char(row, c) == 0x0E;
        return n;
      };
      if (calls == 20) row1_half = notes(1) + notes(23);
      if (calls == 39) row1_full = notes(1) + notes(23);
    };
    WelcomeScreen();
    EXPECT_TRUE(user.Done());
  }
  std::vector<MeasuredTone> tones = Tones(path);
  ExpectTheTune(tones, 207);
  ExpectNotesJoined(tones);
  // Twenty calls: twenty notes from each end of rows 1 and 23; 39 fill them.
  EXPECT_EQ(row1_half, 80);
  EXPECT_EQ(row1_full, 2 * 78);
  EXPECT_EQ(first_seen["Welcome to TAZU Library DEMO!"], 3);
  EXPECT_EQ(first_seen["K.W. Dorn"], 81);
  EXPECT_EQ(first_seen["Meanwhile, using"], 241);
  ASSERT_GT(note_colour.size(), 450u) << "the tune lasts well past the last colour change";
  for (auto [call, colour] : note_colour) EXPECT_EQ(colour, NoteColourAt(call)) << "call " << call;
}

// A key during the music: NO highlighted, the updater stopped while the
// question is up, and NO goes on with the next note.
TEST(WelcomeMusic, AKeyAsksSkipMusicAndNoGoesOnWithTheNextNote) {
  std::string path = TempWav("welcome-no");
  uint16_t calls_when_asked = 0;
  {
    tazu::HeadlessMachine pc({"--sound=" + path});
    StartUp();
    Answers user(pc, Then({{"K.W. Dorn", kSpace},
                           {"Skip Music?", 0,
                            [&] {
                              EXPECT_EQ(pc.Attr(12, 43), 0x4F) << "NO is highlighted";
                              EXPECT_EQ(pc.Attr(12, 32), 0x1E);
                              calls_when_asked = UpdaterTicks;
                            }},
                           {"Skip Music?", kNo, [&] { EXPECT_EQ(UpdaterTicks, calls_when_asked); }, 60},
                           {"Meanwhile, using", 0}},
                          ThroughTheBoxes()));
    WelcomeScreen();
    EXPECT_TRUE(user.Done());
    EXPECT_GT(calls_when_asked, 80);
  }
  std::vector<MeasuredTone> tones = Tones(path);
  ExpectTheTune(tones, 207);
  // The question came between two notes, with the speaker silent.
  int gaps = 0;
  for (size_t i = 1; i + 1 < tones.size(); ++i) gaps += tones[i + 1].start - (tones[i].start + tones[i].seconds) > 2.5;
  EXPECT_EQ(gaps, 1);
}

TEST(WelcomeMusic, CtrlBreakAsksTheSameAndYesGoesOnToTheBoxes) {
  std::string path = TempWav("welcome-yes");
  {
    tazu::HeadlessMachine pc({"--sound=" + path});
    StartUp();
    Answers user(pc, Then({{"K.W. Dorn", 0, [] { tazu::pc::QueueCtrlBreak(); }},
                           {"Skip Music?", kYes, [&] { EXPECT_EQ(pc.Attr(12, 43), 0x4F); }}},
                          ThroughTheBoxes()));
    WelcomeScreen();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(BreakCount, 0);
    EXPECT_EQ(KeyReady(), 0);
  }
  std::vector<MeasuredTone> tones = Tones(path);
  ASSERT_GT(tones.size(), 1u);
  EXPECT_LT(tones.size(), 120u) << "the tune stopped there";
  ExpectTheTune(tones, tones.size() - 1);
}

// Each box waits for its "< OK >", however long, with the cursor on the O.
TEST(WelcomeBoxes, EachWaitsForItsOk) {
  tazu::HeadlessMachine pc;
  StartUp();
  struct Ok {
    int row, col;
  };
  std::vector<Ok> seen;
  auto look = [&] { seen.push_back({pc.CursorRow(), pc.CursorCol()}); };
  std::vector<Answer> steps = ThroughTheBoxes();
  for (Answer& a : steps) {
    a.after = 400;  // about 22 seconds
    a.look = look;
  }
  Answers user(pc, steps);
  uint64_t start = pc.Hundredths();
  welcome::LibraryOffers();
  EXPECT_TRUE(user.Done());
  EXPECT_GT(pc.Hundredths() - start, 4 * 2000u);
  ASSERT_EQ(seen.size(), 4u);
  const Ok at[] = {{11, 32}, {20, 29}, {18, 47}, {11, 35}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seen[i].row, at[i].row) << i;
    EXPECT_EQ(seen[i].col, at[i].col) << i;
  }
}

// Every stage in its colours, on a colour and on a monochrome screen.
struct StageColours {
  const char* option;
  uint8_t pattern, card, notice;                               // title card
  uint8_t border, welcome, notes, listening, meanwhile;        // music
  uint8_t backdrop, objectives, additions, interface, yox;     // the boxes
};

class WelcomeColours : public ::testing::TestWithParam<StageColours> {};

TEST_P(WelcomeColours, EachStageUsesItsColours) {
  const StageColours& c = GetParam();
  tazu::HeadlessMachine pc({c.option});
  StartUp();
  auto attr = [&](int row, int col, uint8_t want, const char* what) {
    EXPECT_EQ(pc.Attr(row, col), want) << what;
  };
  Answers user(pc, {{"Version 3.0", 0, [&] { attr(0, 0, c.pattern, "pattern"), attr(9, 26, c.card, "card"); }},
                    {"copy it freely", 0, [&] { attr(20, 22, c.notice, "notice"); }},
                    {"Welcome to TAZU Library DEMO!", 0,
                     [&] { attr(0, 0, c.border, "border"), attr(7, 26, c.welcome, "welcome"), attr(1, 2, c.notes, "notes"); }},
                    {"K.W. Dorn", 0, [&] { attr(13, 37, c.listening, "listening"); }},
                    {"Meanwhile, using", kSpace, [&] { attr(9, 13, c.meanwhile, "meanwhile"); }},
                    {"Skip Music?", kYes, [&] { attr(12, 43, c.welcome, "NO"), attr(12, 32, c.meanwhile, "YES"); }},
                    {"objectives in mind:", kEnter,
                     [&] { attr(0, 0, c.backdrop, "backdrop"), attr(3, 7, c.objectives, "objectives"); }},
                    {"50 lines video modes", kEnter, [&] { attr(12, 12, c.additions, "additions"); }},
                    {"Keyboard macros and many more", kEnter, [&] { attr(10, 27, c.interface, "interface"); }},
                    {"to speed-up your work!", kEnter, [&] { attr(7, 24, c.yox, "yox"); }}});
  WelcomeScreen();
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(Adapters, WelcomeColours,
                         ::testing::Values(StageColours{"--adapter=vga", 0x1F, 0x5E, 0x30, 0x74, 0x4F, 0x74, 0x30, 0x1E,
                                                        0x1F, 0x30, 0x1E, 0x6B, 0x0E},
                                           StageColours{"--adapter=mda", 0x0F, 0x70, 0x07, 0x07, 0x0F, 0x0F, 0x07, 0x07,
                                                        0x0F, 0x70, 0x07, 0x70, 0x07}),
                         [](const auto& info) { return std::string(info.param.option + 10); });

}  // namespace
