// MenuSystem: the pull-down menu engine.  The caller keeps the menu in its
// own records and calls ACTIVE (or PUT_KEY with a key it has peeked at) from
// its main loop; one call opens at most one pull-down at a time and always
// closes it again before returning.
#include <cstring>

#include "pc.h"
#include "pull_down.h"
#include "tazu/dialog.h"
#include "tazu/keyboard.h"
#include "tazu/menu.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace tazu::menu {
namespace {

constexpr uint16_t kAltDown = 0x0008;  // KeyStatus: either Alt key held

bool IsKey(uint16_t key, uint16_t plain, uint16_t grey) { return key == plain || key == grey; }

uint8_t Upper(uint8_t c) { return c >= 'a' && c <= 'z' ? uint8_t(c - 'a' + 'A') : c; }

// The first item whose hot letter is the key's character, 0 for none.  An
// extended key (character 0) finds an item without a hot letter.
int16_t ItemForLetter(const MSPullDown& pd, uint16_t key) {
  uint8_t c = Upper(uint8_t(key & 0xFF));
  for (int16_t i = 1; i <= pd.Count; ++i)
    if (Upper(uint8_t(pd.Items[i - 1].Hot & 0xFF)) == c) return i;
  return 0;
}

int16_t TitleForKey(const MSData& m, uint16_t key) {
  for (int16_t i = 1; i <= m.BarCount; ++i)
    if (m.BarItems[i - 1].HotKey == key) return i;
  return 0;
}

// Whether the Alt now held has already gone with a key.  Alt+X is no tap
// on Alt when Alt comes up again, and on terminals that report modifiers
// only together with a key, Alt still counts as held for a moment after
// the key.
bool alt_spent = false;

bool AltDown() {
  bool down = KeyStatus() & kAltDown;
  if (!down) alt_spent = false;
  return down;
}

void KeySeen() {
  if (AltDown()) alt_spent = true;
}

// ACTIVE has no key of its own: the one waiting in the buffer (left there),
// or, with Alt held alone and the tap on, the key typed while Alt is down,
// or the first title's hot key when Alt comes up again without one.
uint16_t WaitingKey(const MSData& m) {
  if (uint16_t key = KeyReady()) {
    KeySeen();
    return key;
  }
  if (!AltDown() || alt_spent || !CurrentSettings().alt_tap) return 0;
  while (AltDown()) {
    if (uint16_t key = KeyReady()) {  // KeyReady idles the machine
      alt_spent = true;
      return key;
    }
  }
  return m.BarItems[0].HotKey;
}

// The pull-down is open: keys and presses until a choice (1) or a cancel
// (-1).  Returns 0 if a drag closed the pull-down on the way.
int16_t RunOpenMenu(MSData& m, int16_t& previous) {
  for (;;) {
    int16_t outcome = 0;
    bool arrow = false;
    if (MSE_LPress) {
      const MSPullDown& pd = PullDownOf(m, m.BarSel);
      int16_t row = MSE_LpY, col = MSE_LpX;
      if (row >= pd.Top && row <= pd.Bottom && col >= pd.Left && col <= pd.Right) {
        // The item on that row; none on the frame (its sides included)
        // or on an empty row.
        outcome = 1;
        m.ItemSel = 0;
        if (col > pd.Left && col < pd.Right) {
          for (int16_t i = 1; i <= pd.Count; ++i)
            if (pd.Items[i - 1].Row == row) m.ItemSel = i;
        }
      } else {
        outcome = -1;
      }
    } else if (KeyReady()) {
      uint16_t key = GetKey();
      if (IsKey(key, K_LEFT, K_GREY_LEFT)) {
        --m.BarSel;
      } else if (IsKey(key, K_RIGHT, K_GREY_RIGHT)) {
        ++m.BarSel;
      } else if (IsKey(key, K_UP, K_GREY_UP)) {
        --m.ItemSel;
        arrow = true;
      } else if (IsKey(key, K_DOWN, K_GREY_DOWN)) {
        ++m.ItemSel;
        arrow = true;
      } else if (IsKey(key, K_ENTER, K_PAD_ENTER)) {
        outcome = 1;
      } else if (key == K_ESC) {
        outcome = -1;
      } else if (int16_t item = ItemForLetter(PullDownOf(m, m.BarSel), key)) {
        m.ItemSel = item;
        outcome = 1;
      }
    } else {
      continue;  // the empty KeyReady has idled
    }

    if (m.BarSel < 1) m.BarSel = m.BarCount;
    if (m.BarSel > m.BarCount) m.BarSel = 1;
    if (m.BarSel != previous) {
      ClosePullDown(m);
      previous = m.BarSel;
      if (!OpenPullDown(m, true)) return 0;
    } else if (m.ItemSel != LastItem) {
      const MSPullDown& pd = PullDownOf(m, m.BarSel);
      if (arrow && m.ItemSel < 1) m.ItemSel = pd.Count;
      if (arrow && m.ItemSel > pd.Count) m.ItemSel = 1;
      MoveHighlight(m, pd);
    }
    if (outcome) return outcome;
  }
}

int16_t Run(MSData& m, bool have_key, uint16_t given_key) {
  const Settings& s = CurrentSettings();
  LastItem = 0;
  m.ItemSel = 0;
  m.BarSel = 0;
  int16_t previous = 0;
  bool open = false;
  int16_t outcome = 0;

  if (MSE_LPress == 1 && MSE_LpY == s.bar_row) {
    // A press on the bar: the title under the mouse opens for as long as
    // the button is held.  A quick click is handled once, so its title
    // opens and stays open.  Only the column counts: a drag that has
    // already gone down from the bar opens the title above it.
    do {
      m.BarSel = TitleAt(m, MSE_Move ? MSE_MoveX : MSE_LpX);
      if (m.BarSel != previous) {
        RedrawTitles(m);
        previous = m.BarSel;
      }
      if (m.BarSel) {
        open = OpenPullDown(m, true);
        if (open) break;
      } else {
        tazu::pc::Polled(false);
      }
    } while (MSE_LPress);
  } else {
    if (have_key) KeySeen();
    uint16_t key = have_key ? given_key : WaitingKey(m);
    if (int16_t title = key ? TitleForKey(m, key) : 0) {
      m.BarSel = title;
      ClearKeyBuf();
      previous = title;
      RedrawTitles(m);
      open = OpenPullDown(m, true);
    }
  }

  if (open) {
    outcome = RunOpenMenu(m, previous);
    if (PullDownOpen()) ClosePullDown(m);
  }

  // The result.  A drag released on an item counts as a choice.
  int16_t chosen = m.BarSel;
  m.BarSel = 0;
  if (chosen) RedrawTitles(m);
  if (outcome == -1) {
    m.ItemSel = 0;
  } else {
    m.BarSel = chosen;
  }
  if (m.ItemSel == 0) m.BarSel = 0;
  return m.BarSel ? 1 : outcome;
}

void Init(MSData& m) {
  std::memset(&m, 0, sizeof m);
  m.BarTextColor = DialogReverseColor;
  m.ItemSelColor = DialogReverseColor;
  m.BarSelColor = DialogNormalColor;
  m.ItemColor = DialogNormalColor;
  m.HotColor = DialogHighlightColor;
  Settings& s = CurrentSettings();
  int16_t last = int16_t(VideoConfig()->Columns - 1);
  if (s.bar_right > last) s.bar_right = uint8_t(last);
}

void Show(MSData& m) {
  if (PullDownOpen()) ClosePullDown(m);
  int16_t item = m.ItemSel;
  RedrawTitles(m);
  OpenPullDown(m, false);
  m.ItemSel = item;
  MoveHighlight(m, PullDownOf(m, m.BarSel));
}

void Hide(MSData& m) {
  m.BarSel = 0;
  if (PullDownOpen()) {
    ClosePullDown(m);
  } else {
    RedrawTitles(m);
  }
}

}  // namespace
}  // namespace tazu::menu

int16_t MenuSystem(int16_t msg, MSData* menu, int16_t arg) {
  using namespace tazu::menu;
  Settings& s = CurrentSettings();
  const uint8_t low = uint8_t(arg & 0xFF);
  switch (msg) {
    case INIT: Init(*menu); break;
    case DRAW: DrawBar(*menu); break;
    case ACTIVE: return Run(*menu, false, 0);
    case PUT_KEY: return Run(*menu, true, uint16_t(arg));
    case MS_SHADOW_ON: s.shadows = true; break;
    case MS_SHADOW_OFF: s.shadows = false; break;
    case MS_LINES_ON: s.lines = true; break;
    case MS_LINES_OFF: s.lines = false; break;
    case MS_FRAME: s.frame = low; break;
    case MS_BAR_ROW: s.bar_row = low; break;
    case MS_BAR_LEFT: s.bar_left = low; break;
    case MS_BAR_RIGHT: s.bar_right = low; break;
    case MS_ALT_ON: s.alt_tap = true; break;
    case MS_ALT_OFF: s.alt_tap = false; break;
    case MS_FRAME_COLOR: s.frame_color = low; break;
    case MS_FRAME_COLOR_OFF: s.frame_color = 0; break;
    case MS_SHOW: Show(*menu); break;
    case MS_HIDE: Hide(*menu); break;
    default: break;
  }
  return 0;
}
