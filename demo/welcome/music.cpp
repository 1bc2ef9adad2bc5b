// The tune, played note by note while a background function redraws the
// screen on every timer tick; a key or a Ctrl-Break asks whether to skip it.
#include <initializer_list>

#include "demo/screen_colours.h"
#include "demo/welcome/stages.h"
#include "demo/welcome/tune.h"
#include "tazu.h"

uint16_t UpdaterTicks = 0;
uint16_t NoteCol = 2;

namespace welcome {
namespace {

// A framed box the updater draws at its tick, in colour word `colour`.
struct Panel {
  int16_t colour;
  int16_t row1, col1, row2, col2;
  int16_t frame;
  bool shadow;
  int16_t text_row, text_col;
  const char* text;
};

// At `tick`, the notes take colour word `notes` (0: unchanged) and `panel`
// is drawn.
struct Step {
  uint16_t tick;
  int16_t notes;
  const Panel* panel;
};

constexpr Panel kBorder{3, 0, 0, 24, 79, 3, false, 0, 0, nullptr};
constexpr Panel kWelcome{4, 5, 19, 9, 61, 0, true, 7, 26, "Welcome to TAZU Library DEMO!"};
constexpr Panel kListening{5, 12, 35, 20, 69, 0, true, 13, 37,
                           "You're listening to K.W. Dorn\n"
                           "\n"
                           "  Prelude in E for the violin\n"
                           "\n"
                           "    played by your computer\n"
                           "\n"
                           " using TAZU's sound functions!"};
constexpr Panel kMeanwhile{6, 8, 7, 14, 53, 1, true, 9, 10,
                           "   Meanwhile, using an TAZU function\n"
                           "that makes possible limited multitasking\n"
                           "  under DOS and TAZU's screen related\n"
                           " routines your screen is being silently\n"
                           "       updated in the background."};

constexpr Step kSteps[] = {
    {0, 7, &kBorder},     {2, 0, &kWelcome},  {40, 8, nullptr},   {80, 9, &kListening}, {120, 10, nullptr},
    {160, 11, nullptr},   {200, 12, nullptr}, {240, 13, &kMeanwhile}, {280, 12, nullptr}, {320, 11, nullptr},
    {360, 10, nullptr},   {400, 9, nullptr},
};

constexpr int16_t kMusicNote = 0x0E;
constexpr uint16_t kLastNoteCol = 77;

int16_t g_note_colour = 0;

void Draw(const Panel& p) {
  Cls(C(p.colour), p.row1, p.col1, p.row2, p.col2);
  Box(C(p.colour), p.frame, p.row1, p.col1, p.row2, p.col2);
  if (p.shadow) Shadow(0, p.row1, p.col1, p.row2, p.col2);
  if (p.text) WriteScreen(C(p.colour), p.text_row, p.text_col, p.text);
}

// Runs at timer-interrupt time: it only writes to the screen and counts.
void BackgroundUpdater() {
  if (UpdaterTicks == 0) Cls(C(3), 0, 0, int16_t(VideoInfo.Rows - 1), int16_t(VideoInfo.Columns - 1));
  for (const Step& s : kSteps) {
    if (s.tick != UpdaterTicks) continue;
    if (s.notes != 0) g_note_colour = C(s.notes);
    if (s.panel) Draw(*s.panel);
  }
  // Earlier notes stay: rows 1 and 23 fill up from both ends.
  int16_t col = int16_t(NoteCol), mirrored = int16_t(79 - NoteCol);
  WriteChar(g_note_colour, 1, col, 1, kMusicNote);
  WriteChar(g_note_colour, 23, col, 1, kMusicNote);
  WriteChar(g_note_colour, 1, mirrored, 1, kMusicNote);
  WriteChar(g_note_colour, 23, mirrored, 1, kMusicNote);
  NoteCol = NoteCol < kLastNoteCol ? uint16_t(NoteCol + 2) : 2;
  ++UpdaterTicks;
}

}  // namespace

void Music() {
  if (!ColourScreen()) {
    for (int n : {1, 3, 5, 6, 8, 10, 12}) C(n) = 0x07;
    for (int n : {2, 4, 7, 9, 11, 13}) C(n) = 0x0F;
  } else {
    C(1) = 0x1E;
    C(2) = 0x0E;
    C(3) = 0x74;
  }
  BackgroundOn(BackgroundUpdater);
  for (const TuneNote* note = WelcomeTune; note->Frequency != 0; ++note) {
    TSound(note->Frequency, note->Duration);
    if (BreakCount == 0 && KeyReady() == 0) continue;
    // The updater must not draw over the question.
    BackgroundOff();
    if (YesNo(C(6), C(4), 0, "Skip Music?") == 1) break;
    BackgroundOn(BackgroundUpdater);
    if (KeyReady() != 0) {
      ClearKeyBuf();
    } else {
      BreakCount = 0;
    }
  }
  BreakCount = 0;
  BackgroundOff();
  ClearKeyBuf();
}

}  // namespace welcome
