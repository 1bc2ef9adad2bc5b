// Terminal input -> BIOS key words, shift flags and mouse events, from
// sequences as xterm, the Linux console, kitty and tmux send them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shift_state.h"
#include "support/pc_keys.h"
#include "terminal/key_decoder.h"

namespace tazu::host {
namespace {

struct Decoded {
  std::vector<uint16_t> keys;
  int breaks = 0;
  std::vector<InputEvent> mouse;
  ShiftBytes shift;
};

// The terminal the bytes come from: any, one with the kitty protocol
// pushed, or the Linux console (TERM=linux).
enum class From { kAny, kKitty, kConsole };

// Feeds the chunks as separate reads a millisecond apart, then lets the
// Esc timeout pass; the shift state is read right after the last key.
Decoded Decode(const std::vector<std::string>& chunks, From from = From::kAny) {
  KeyDecoder d;
  ShiftState s;
  d.SetKittyFlags(from == From::kKitty ? 31 : 0);
  d.SetLinuxConsole(from == From::kConsole);
  uint64_t t = 1000;
  Decoded out;
  auto take = [&] {
    for (const InputEvent& e : d.Take()) {
      if (e.kind == InputEvent::kKey) out.keys.push_back(e.word);
      if (e.kind == InputEvent::kCtrlBreak) ++out.breaks;
      if (e.kind == InputEvent::kMouse) out.mouse.push_back(e);
      s.OnInput(e, t);
    }
  };
  for (const std::string& c : chunks) {
    d.Feed(c, t++);
    take();
  }
  d.Expire(t + kEscTimeoutMs);
  take();
  out.shift = s.Bytes();
  return out;
}

struct KeyCase {
  const char* what;
  std::string bytes;
  std::vector<uint16_t> keys;
  uint8_t f17 = 0;  // shift flags right after the key
};

void CheckKeys(const std::vector<KeyCase>& cases, From from) {
  for (const KeyCase& c : cases) {
    Decoded d = Decode({c.bytes}, from);
    EXPECT_EQ(d.keys, c.keys) << c.what;
    EXPECT_EQ(d.shift.f17, c.f17) << c.what;
  }
}

TEST(KeyDecoder, XtermAndTmuxSequences) {
  CheckKeys({
                {"letter", "a", {0x1E61}},
                {"capital", "A", {0x1E41}, 0x02},
                {"space", " ", {0x3920}},
                {"shifted digit", "!", {0x0221}, 0x02},
                {"Enter", "\r", {0x1C0D}},
                {"Tab", "\t", {0x0F09}},
                {"Shift-Tab", "\x1b[Z", {0x0F00}, 0x02},
                {"Backspace", "\x7f", {0x0E08}},
                {"Ctrl+A", "\x01", {0x1E01}, 0x04},
                {"Ctrl+]", "\x1d", {0x1B1D}, 0x04},
                {"Ctrl+Space", std::string("\0", 1), {0x0300}, 0x04},
                {"Up", "\x1b[A", {0x4800}},
                {"Up, application mode", "\x1bOA", {0x4800}},
                {"Shift+Up", "\x1b[1;2A", {0x4800}, 0x02},
                {"Ctrl+Left", "\x1b[1;5D", {0x7300}, 0x04},
                {"Ctrl+Right", "\x1b[1;5C", {0x7400}, 0x04},
                {"Alt+Up", "\x1b[1;3A", {0x9800}, 0x08},
                {"Home", "\x1b[H", {0x4700}},
                {"End", "\x1b[F", {0x4F00}},
                {"Ctrl+Home", "\x1b[1;5H", {0x7700}, 0x04},
                {"Ins", "\x1b[2~", {0x5200}, 0x80},  // the BIOS toggles Insert
                {"Del", "\x1b[3~", {0x5300}},
                {"PgUp", "\x1b[5~", {0x4900}},
                {"Ctrl+PgDn", "\x1b[6;5~", {0x7600}, 0x04},
                {"F1", "\x1bOP", {0x3B00}},
                {"Shift+F1", "\x1b[1;2P", {0x5400}, 0x02},
                {"Ctrl+F1", "\x1b[1;5P", {0x5E00}, 0x04},
                {"Alt+F1", "\x1b[1;3P", {0x6800}, 0x08},
                {"F5", "\x1b[15~", {0x3F00}},
                {"Shift+F10", "\x1b[21;2~", {0x5D00}, 0x02},
                {"F11", "\x1b[23~", {0x8500}},
                {"Ctrl+F12", "\x1b[24;5~", {0x8A00}, 0x04},
                {"Alt+x", "\x1bx", {0x2D00}, 0x08},
                {"Alt+X", "\x1bX", {0x2D00}, 0x0A},
                {"Alt+1", "\x1b" "1", {0x7800}, 0x08},
                {"Alt+0", "\x1b" "0", {0x8100}, 0x08},
                {"Alt+-", "\x1b-", {0x8200}, 0x08},
                {"Alt+=", "\x1b=", {0x8300}, 0x08},
                {"Alt+Backspace, 101-key only", "\x1b\x7f", {0x0EF0}, 0x08},
                {"Alt+[, 101-key only", "\x1b[", {0x1AF0}, 0x08},
                {"Alt+Up with Esc prefix", "\x1b\x1b[A", {0x9800}, 0x08},
                {"keypad Enter", "\x1bOM", {0xE00D}},
                {"keypad +", "\x1bOk", {0x4E2B}},
                {"keypad -", "\x1bOm", {0x4A2D}},
                {"keypad 7", "\x1bOw", {0x4737}},
                {"Ctrl+Enter (modifyOtherKeys)", "\x1b[27;5;13~", {0x1C0A}, 0x04},
                {"CP437 letter", "\xc3\xa9", {0x0082}},
                {"no CP437 glyph", "\xf0\x9f\x98\x80", {}},
                {"focus report", "\x1b[I", {}},
                {"unknown function key", "\x1b[99~", {}},
            },
            From::kAny);
}

TEST(KeyDecoder, LinuxConsoleSequences) {
  // Under TERM=linux: the console's Shift+F1 to Shift+F8 are its F13 to
  // F20 (Shift+F9 and above send nothing).
  CheckKeys({
                {"F1", "\x1b[[A", {0x3B00}},
                {"F5", "\x1b[[E", {0x3F00}},
                {"F11", "\x1b[23~", {0x8500}},
                {"Shift+F1", "\x1b[25~", {0x5400}, 0x02},
                {"Shift+F2", "\x1b[26~", {0x5500}, 0x02},
                {"Shift+F3", "\x1b[28~", {0x5600}, 0x02},
                {"Shift+F4", "\x1b[29~", {0x5700}, 0x02},
                {"Shift+F5", "\x1b[31~", {0x5800}, 0x02},
                {"Shift+F8", "\x1b[34~", {0x5B00}, 0x02},
                {"Home", "\x1b[1~", {0x4700}},
                {"End", "\x1b[4~", {0x4F00}},
                {"keypad 5", "\x1b[G", {0x4C00}},
            },
            From::kConsole);
}

TEST(KeyDecoder, RxvtSequences) {
  // rxvt-unicode: Shift and Ctrl with the arrows as their own finals, with
  // the keys of CSI n ~ as CSI n $ (Shift), CSI n ^ (Ctrl) and CSI n @
  // (both); Shift+F3 to Shift+F10 as F13 to F20.  Shift with a key that has
  // no shifted word gives the plain key.
  CheckKeys({
                {"Shift+Up", "\x1b[a", {0x4800}, 0x02},
                {"Shift+Down", "\x1b[b", {0x5000}, 0x02},
                {"Shift+Right", "\x1b[c", {0x4D00}, 0x02},
                {"Shift+Left", "\x1b[d", {0x4B00}, 0x02},
                {"Ctrl+Up", "\x1bOa", {0x8D00}, 0x04},
                {"Ctrl+Down", "\x1bOb", {0x9100}, 0x04},
                {"Ctrl+Right", "\x1bOc", {0x7400}, 0x04},
                {"Ctrl+Left", "\x1bOd", {0x7300}, 0x04},
                {"Alt+Ctrl+Up", "\x1b\x1bOa", {0x9800}, 0x0C},
                {"Ctrl+Ins", "\x1b[2^", {0x9200}, 0x04},
                {"Ctrl+Del", "\x1b[3^", {0x9300}, 0x04},
                {"Ctrl+PgUp", "\x1b[5^", {0x8400}, 0x04},
                {"Ctrl+PgDn", "\x1b[6^", {0x7600}, 0x04},
                {"Ctrl+Home", "\x1b[7^", {0x7700}, 0x04},
                {"Ctrl+End", "\x1b[8^", {0x7500}, 0x04},
                {"Shift+Del", "\x1b[3$", {0x5300}, 0x02},
                {"Shift+Home", "\x1b[7$", {0x4700}, 0x02},
                {"Shift+End, then a key", "\x1b[8$x", {0x4F00, 0x2D78}},
                {"Ctrl+F1", "\x1b[11^", {0x5E00}, 0x04},
                {"Ctrl+F10", "\x1b[21^", {0x6700}, 0x04},
                {"Shift+F3", "\x1b[25~", {0x5600}, 0x02},
                {"Shift+F10", "\x1b[34~", {0x5D00}, 0x02},
                {"Shift+F11", "\x1b[23$", {0x8700}, 0x02},
                {"Shift+F12", "\x1b[24$", {0x8800}, 0x02},
                {"Ctrl+F12", "\x1b[24^", {0x8A00}, 0x04},
                {"Ctrl+Shift+F12", "\x1b[24@", {0x8A00}, 0x06},
                {"Ctrl+Shift+Del", "\x1b[3@", {0x9300}, 0x06},
            },
            From::kAny);
}

TEST(KeyDecoder, KittyProtocol) {
  CheckKeys({
                {"letter", "\x1b[97u", {0x1E61}},
                {"letter with text", "\x1b[97;2;65u", {0x1E41}, 0x02},
                {"shifted key as alternate", "\x1b[97:65;2u", {0x1E41}, 0x02},
                {"Alt+a", "\x1b[97;3u", {0x1E00}, 0x08},
                {"Ctrl+a", "\x1b[97;5u", {0x1E01}, 0x04},
                {"Ctrl+a on another layout", "\x1b[1092::97;5u", {0x1E01}, 0x04},
                {"Esc", "\x1b[27u", {0x011B}},
                {"Enter", "\x1b[13u", {0x1C0D}},
                {"Shift+Tab", "\x1b[9;2u", {0x0F00}, 0x02},
                {"keypad Enter", "\x1b[57414u", {0xE00D}},
                {"keypad +", "\x1b[57413u", {0x4E2B}},
                {"keypad Up", "\x1b[57419u", {0x4800}},
                {"grey Up", "\x1b[A", {0x48E0}},
                {"grey Ctrl+Left", "\x1b[1;5D", {0x73E0}, 0x04},
                {"grey Del", "\x1b[3~", {0x53E0}},
                {"a release", "\x1b[97;1:3u", {}},
                {"Up release", "\x1b[1;1:3A", {}},
                {"repeat counts as a key", "\x1b[97;1:2u", {0x1E61}},
                {"Caps Lock on, a", "\x1b[97;65;65u", {0x1E41}, 0x40},
                {"Num Lock on", "\x1b[57399;129;48u", {0x5230}, 0x20},
                {"F13: no PC key", "\x1b[57376u", {}},
                {"left Shift held", "\x1b[57441;2u", {}, 0x02},
                {"left Shift held and let go", "\x1b[57441;2u\x1b[57441;1:3u", {}, 0x00},
                {"Caps Lock key toggles once", "\x1b[57358;65u\x1b[57358;65:2u\x1b[57358;65:3u", {}, 0x40},
                {"Ins repeat toggles once", "\x1b[2~\x1b[2;1:2~", {0x52E0, 0x52E0}, 0x80},
                {"Ins pressed twice", "\x1b[2~\x1b[2;1:3~\x1b[2~", {0x52E0, 0x52E0}, 0x00},
            },
            From::kKitty);
}

TEST(KeyDecoder, KittyTellsRightModifiersAndSysReq) {
  Decoded d = Decode({"\x1b[57448;5u"}, From::kKitty);  // right Ctrl down
  EXPECT_EQ(d.shift.f17, 0x04);
  EXPECT_EQ(d.shift.f18 & 0x01, 0);  // not the left one
  EXPECT_EQ(d.shift.f96, 0x04);

  d = Decode({"\x1b[57443;3u", "\x1b[57361;3u"}, From::kKitty);  // left Alt, then Print Screen
  EXPECT_EQ(d.shift.f17, 0x08);
  EXPECT_EQ(d.shift.f18, 0x02 | 0x04);  // left Alt and SysReq down
}

TEST(KeyDecoder, KittyLockBitsOfEveryReportSetTheLocks) {
  // A lock switched on before the program started shows with the first
  // report that carries it: a key, its release, a modifier key.  The lock
  // key's own press toggles it, whatever its report says.
  CheckKeys({
                {"Caps Lock with a Shift press", "\x1b[57441;66u", {}, 0x42},
                {"Num Lock with a release", "\x1b[97;129:3u", {}, 0x20},
                {"Num Lock with Ctrl's release", "\x1b[57442;133u\x1b[57442;129:3u", {}, 0x20},
                {"Caps Lock gone with the next key", "\x1b[97;65;65u\x1b[98u", {0x1E41, 0x3062}, 0x00},
                {"Caps Lock key pressed, its report without the lock", "\x1b[57358u", {}, 0x40},
                {"Caps Lock key let go", "\x1b[57358u\x1b[57358;65:3u", {}, 0x40},
            },
            From::kKitty);
}

TEST(KeyDecoder, EightBitAltWhereTheRequestForEscCannotReachXterm) {
  // xterm as it comes, inside tmux: Alt+v arrives as the key with its top
  // bit set, in UTF-8 (U+00F6).  Once an Alt key comes as Esc and the key,
  // the same bytes are the letter again.
  auto keys = [](bool eight_bit, const std::vector<std::string>& reads) {
    KeyDecoder d;
    d.SetEightBitAlt(eight_bit);
    std::vector<uint16_t> out;
    for (const std::string& r : reads) {
      d.Feed(r, 0);
      for (const InputEvent& e : d.Take())
        if (e.kind == InputEvent::kKey) out.push_back(e.word);
    }
    return out;
  };
  EXPECT_EQ(keys(true, {"\xc3\xb6"}), std::vector<uint16_t>{0x2F00});        // Alt+V
  EXPECT_EQ(keys(true, {"\xc3\x96"}), std::vector<uint16_t>{0x2F00});        // Alt+Shift+V
  EXPECT_EQ(keys(true, {"\xc2\xb1"}), std::vector<uint16_t>{0x7800});        // Alt+1
  EXPECT_EQ(keys(true, {"\xe2\x95\x94"}), std::vector<uint16_t>{0x00C9});    // a box corner stays one
  EXPECT_EQ(keys(false, {"\xc3\xb6"}), std::vector<uint16_t>{0x0094});       // elsewhere: the letter
  EXPECT_EQ(keys(true, {"\x1bk", "\xc3\xb6"}), (std::vector<uint16_t>{0x2500, 0x0094}));
}

TEST(KeyDecoder, MaybeEightBitAltTakesOnlyWhatThePcCannotType) {
  // tmux with no sign of xterm outside: ø (Alt+x from an xterm) has no
  // other reading on the PC and is Alt+X; ö is a letter the PC has, so it
  // stays one, and the first such letter raises the advice, once.  An Alt
  // key that comes as Esc and the key ends the guessing.
  KeyDecoder d;
  d.SetMaybeEightBitAlt(true);
  auto keys = [&d](const std::string& bytes) {
    d.Feed(bytes, 0);
    std::vector<uint16_t> out;
    for (const InputEvent& e : d.Take())
      if (e.kind == InputEvent::kKey) out.push_back(e.word);
    return out;
  };
  EXPECT_EQ(keys("\xc3\xb8"), std::vector<uint16_t>{0x2D00});  // Alt+X
  EXPECT_FALSE(d.TakeAltAdvice());
  EXPECT_EQ(keys("\xc3\xb6"), std::vector<uint16_t>{0x0094});  // ö
  EXPECT_TRUE(d.TakeAltAdvice());
  EXPECT_FALSE(d.TakeAltAdvice());
  EXPECT_EQ(keys("\xc3\xb6"), std::vector<uint16_t>{0x0094});
  EXPECT_FALSE(d.TakeAltAdvice());
  KeyDecoder e;
  e.SetMaybeEightBitAlt(true);
  e.Feed("\x1bk", 0);
  e.Feed("\xc3\xb8\xc3\xb6", 0);
  std::vector<uint16_t> after;
  for (const InputEvent& ev : e.Take())
    if (ev.kind == InputEvent::kKey) after.push_back(ev.word);
  EXPECT_EQ(after, (std::vector<uint16_t>{0x2500, 0x0094}));  // Alt+K, then ø dropped, ö a letter
  EXPECT_FALSE(e.TakeAltAdvice());
}

TEST(KeyDecoder, ASequenceArrivingSlowlyStillDecodes) {
  // A slow link: a byte every 30 ms.  The lone Esc's wait runs from the
  // last byte, so the sequence is still one key.
  const struct {
    std::string bytes;
    uint16_t key;
  } kCases[] = {{"\x1b[1;5A", 0x8D00}, {"\x1bOP", 0x3B00}, {"\x1b[11^", 0x5E00}};
  for (const auto& c : kCases) {
    KeyDecoder d;
    uint64_t t = 0;
    std::vector<uint16_t> keys;
    auto take = [&] {
      for (const InputEvent& e : d.Take())
        if (e.kind == InputEvent::kKey) keys.push_back(e.word);
    };
    for (char byte : c.bytes) {
      d.Feed(std::string(1, byte), t);
      t += 30;
      if (d.Deadline() && *d.Deadline() <= t) d.Expire(t);
      take();
    }
    d.Expire(t + kEscTimeoutMs);
    take();
    EXPECT_EQ(keys, std::vector<uint16_t>{c.key}) << c.bytes.substr(1);
  }
}

TEST(KeyDecoder, AnOverLongSequenceIsDroppedWhole) {
  // Esc [ and sixty "1;" then A: no key of it, in one read or in many, and
  // what follows it is read again.
  std::string junk = "\x1b[";
  for (int i = 0; i < 60; ++i) junk += "1;";
  junk += "A";
  EXPECT_EQ(Decode({junk + "x"}).keys, std::vector<uint16_t>{0x2D78});
  std::vector<std::string> chunks;
  for (size_t i = 0; i < junk.size(); i += 7) chunks.push_back(junk.substr(i, 7));
  chunks.push_back("x");
  EXPECT_EQ(Decode(chunks).keys, std::vector<uint16_t>{0x2D78});
  // Cut off before its end: it is dropped, and a key typed after the wait
  // is a key.
  EXPECT_EQ(Decode({junk.substr(0, junk.size() - 1)}).keys, std::vector<uint16_t>{});
  KeyDecoder d;
  d.Feed(junk.substr(0, junk.size() - 1), 0);
  ASSERT_TRUE(d.Deadline());
  d.Expire(*d.Deadline());
  d.Feed("A", 1000);
  std::vector<InputEvent> e = d.Take();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].word, 0x1E41);
}

TEST(KeyDecoder, CtrlBreak) {
  EXPECT_EQ(Decode({"\x03"}).breaks, 1);
  EXPECT_EQ(Decode({"\x1b[99;5u"}, From::kKitty).breaks, 1);
  EXPECT_EQ(Decode({"\x1b[57362;5u"}, From::kKitty).breaks, 1);  // Ctrl+Pause
  Decoded alt = Decode({"\x1b\x03"});                   // Ctrl+Alt+C is Alt+C
  EXPECT_EQ(alt.breaks, 0);
  EXPECT_EQ(alt.keys, std::vector<uint16_t>{0x2E00});
}

TEST(KeyDecoder, SplitReadsMakeOneKey) {
  EXPECT_EQ(Decode({"\x1b", "[A"}).keys, std::vector<uint16_t>{0x4800});
  EXPECT_EQ(Decode({"\x1b[1;", "5D"}).keys, std::vector<uint16_t>{0x7300});
  EXPECT_EQ(Decode({"\x1b[", "[", "B"}).keys, std::vector<uint16_t>{0x3C00});
  EXPECT_EQ(Decode({"\xc3", "\xa9"}).keys, std::vector<uint16_t>{0x0082});
  EXPECT_EQ(Decode({"\x1b[97;", "5u"}, From::kKitty).keys, std::vector<uint16_t>{0x1E01});
  EXPECT_EQ(Decode({"\x1b[<0;1", "1;6M"}).mouse.size(), 1u);
  EXPECT_EQ(Decode({"\x1b[200~ab\x1b[20", "1~c"}).keys, (std::vector<uint16_t>{0x1E61, 0x3062, 0x2E63}));
}

TEST(KeyDecoder, LoneEscWaitsOnlyForItsTimeout) {
  KeyDecoder d;
  d.Feed("\x1b", 100);
  EXPECT_TRUE(d.Take().empty());
  ASSERT_TRUE(d.Deadline());
  EXPECT_EQ(*d.Deadline(), 100 + kEscTimeoutMs);
  d.Expire(100 + kEscTimeoutMs - 1);
  EXPECT_TRUE(d.Take().empty());
  d.Expire(100 + kEscTimeoutMs);
  std::vector<InputEvent> e = d.Take();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].word, 0x011B);
  EXPECT_FALSE(d.Deadline());
  // A key after the timeout is a key of its own, not Alt+key.
  d.Feed("x", 200);
  e = d.Take();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].word, 0x2D78);
  // Two Esc presses in one read are two Esc keys.
  EXPECT_EQ(Decode({"\x1b\x1b"}).keys, (std::vector<uint16_t>{0x011B, 0x011B}));
}

// Input that comes in whole sequences (the page's widget): each delivery
// ends where it is, so a lone Esc is Esc at once, with nothing waiting,
// and what the next delivery brings is a key of its own.
TEST(KeyDecoder, WholeDeliveriesNeedNoWait) {
  struct Case {
    const char* what;
    std::vector<std::string> deliveries;
    std::vector<uint16_t> keys;
  };
  const Case cases[] = {
      {"a lone Esc", {"\x1b"}, {0x011B}},
      {"Esc, then x", {"\x1b", "x"}, {0x011B, 0x2D78}},
      {"Alt+X in one delivery", {"\x1bx"}, {0x2D00}},
      {"an arrow", {"\x1b[A"}, {0x4800}},
      {"a paste", {"\x1b[200~a\x1b[201~"}, {0x1E61}},
  };
  for (const Case& c : cases) {
    KeyDecoder d;
    std::vector<uint16_t> keys;
    for (const std::string& bytes : c.deliveries) {
      d.Feed(bytes, 100);
      d.Flush();
      for (const InputEvent& e : d.Take()) keys.push_back(e.word);
    }
    EXPECT_EQ(keys, c.keys) << c.what;
    EXPECT_FALSE(d.Deadline()) << c.what << ": nothing waits";
  }
}

TEST(KeyDecoder, BracketedPasteIsTypedText) {
  // Line ends become Enter (CR LF once), Esc and other control bytes in
  // the text are no keys, sequences inside are text.
  Decoded d = Decode({"\x1b[200~a\r\nb\nc\x01\x1b[Ad\x1b[201~e"});
  EXPECT_EQ(d.keys, (std::vector<uint16_t>{0x1E61, 0x1C0D, 0x3062, 0x1C0D, 0x2E63, 0x1A5B, 0x1E41, 0x2064,
                                           0x1265}));
  EXPECT_EQ(d.breaks, 0);
  // Pasted text in kitty mode does not pretend Shift was let go.
  d = Decode({"\x1b[57441;2u", "\x1b[200~x\x1b[201~"}, From::kKitty);
  EXPECT_EQ(d.shift.f17, 0x02);
}

TEST(KeyDecoder, PasteEndSplitLongAfterItsEscStillEndsThePaste) {
  // A slow link may deliver the end marker's Esc well past the Esc
  // timeout before the rest: the paste still ends there, and the keys
  // after it are keys again, not pasted text.
  KeyDecoder d;
  d.Feed("\x1b[200~ab\x1b", 0);
  ASSERT_TRUE(d.Deadline());
  EXPECT_EQ(*d.Deadline(), kPasteSilenceMs);  // only the paste's silence, not the Esc timeout
  d.Expire(kPasteSilenceMs / 2);
  d.Feed("[201~", kPasteSilenceMs / 2);
  EXPECT_FALSE(d.Deadline());
  d.Feed("\x1b", 2000);
  d.Expire(2000 + kEscTimeoutMs);
  std::vector<uint16_t> keys;
  for (const InputEvent& e : d.Take())
    if (e.kind == InputEvent::kKey) keys.push_back(e.word);
  EXPECT_EQ(keys, (std::vector<uint16_t>{0x1E61, 0x3062, 0x011B}));
}

TEST(KeyDecoder, APasteWithoutItsEndEndsAfterASilence) {
  // The end marker never comes (the whole of it, or its last bytes): after
  // the silence Esc, cursor keys and the mouse work again.
  for (std::string rest : {"bc", "bc\x1b[20"}) {
    KeyDecoder d;
    d.Feed("\x1b[200~a", 0);
    d.Feed(rest, 300);  // still arriving: the silence runs from the last byte
    d.Expire(300 + kPasteSilenceMs - 1);
    EXPECT_TRUE(d.Deadline()) << rest;
    d.Expire(300 + kPasteSilenceMs);
    EXPECT_FALSE(d.Deadline()) << rest << ": nothing left to wake up for";
    d.Feed("\x1b[A\x1b[<0;11;6M\x1b", 2000);
    d.Expire(2000 + kEscTimeoutMs);
    std::vector<uint16_t> keys;
    int mouse = 0;
    for (const InputEvent& e : d.Take()) {
      if (e.kind == InputEvent::kKey) keys.push_back(e.word);
      mouse += e.kind == InputEvent::kMouse;
    }
    EXPECT_EQ(keys, (std::vector<uint16_t>{0x1E61, 0x3062, 0x2E63, 0x4800, 0x011B})) << rest;
    EXPECT_EQ(mouse, 1) << rest;
  }
}

TEST(KeyDecoder, MouseReports) {
  struct MouseCase {
    const char* what;
    std::string bytes;
    int col, row;
    uint8_t buttons;
  };
  const MouseCase cases[] = {
      {"SGR left press", "\x1b[<0;11;6M", 10, 5, 1},
      {"SGR left release", "\x1b[<0;11;6M\x1b[<0;11;6m", 10, 5, 0},
      {"SGR right press", "\x1b[<2;1;1M", 0, 0, 2},
      {"SGR middle press", "\x1b[<1;3;3M", 2, 2, 4},
      {"SGR drag", "\x1b[<0;11;6M\x1b[<32;12;7M", 11, 6, 1},
      {"SGR motion without buttons", "\x1b[<35;80;25M", 79, 24, 0},
      // rxvt-unicode's motion reports carry the last button, also after
      // its release: the buttons follow presses and releases only.
      {"urxvt motion after a right click", "\x1b[<2;31;8M\x1b[<2;31;8m\x1b[<34;6;3M", 5, 2, 0},
      {"urxvt left press after it", "\x1b[<2;31;8M\x1b[<2;31;8m\x1b[<34;6;3M\x1b[<0;6;3M", 5, 2, 1},
      {"motion claiming a button never pressed", "\x1b[<32;6;3M", 5, 2, 0},
      {"SGR with Ctrl held", "\x1b[<16;5;5M", 4, 4, 1},
      {"X10 press", std::string("\x1b[M") + char(32) + char(32 + 11) + char(32 + 6), 10, 5, 1},
      {"X10 release", std::string("\x1b[M") + char(32) + "++" + "\x1b[M" + char(35) + "++", 10, 10, 0},
  };
  for (const MouseCase& c : cases) {
    Decoded d = Decode({c.bytes});
    ASSERT_FALSE(d.mouse.empty()) << c.what;
    const InputEvent& e = d.mouse.back();
    EXPECT_EQ(e.col, c.col) << c.what;
    EXPECT_EQ(e.row, c.row) << c.what;
    EXPECT_EQ(e.buttons, c.buttons) << c.what;
    EXPECT_TRUE(d.keys.empty()) << c.what;
  }
  // An Esc in front of a report is a key of its own (GNU screen holds it
  // back until the next input), not Alt with the mouse.
  for (std::string report : {std::string("\x1b[<35;6;3M"), std::string("\x1b[M") + char(32 + 35) + char(32 + 6) + char(32 + 3)}) {
    Decoded d = Decode({"\x1b" + report});
    EXPECT_EQ(d.keys, std::vector<uint16_t>{0x011B});
    ASSERT_EQ(d.mouse.size(), 1u);
    EXPECT_EQ(d.mouse[0].col, 5);
  }
  // The wheel is no button of a PC mouse.
  EXPECT_TRUE(Decode({"\x1b[<64;5;5M\x1b[<65;5;5M"}).mouse.empty());
}

TEST(KeyDecoder, AnswersToTheStartQuery) {
  KeyDecoder d;
  d.ExpectKittyFlags();
  d.Feed("\x1b[?31u\x1b[?62;22c", 0);
  std::vector<InputEvent> e = d.Take();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].kind, InputEvent::kKittyFlags);
  EXPECT_EQ(e[0].flags, 31u);
  EXPECT_TRUE(d.ExactModifiers());
  EXPECT_EQ(e[1].kind, InputEvent::kDeviceAttributes);

  // xterm 379's answers: its version first (it has no kitty protocol), then
  // the device attributes.
  KeyDecoder x;
  x.ExpectKittyFlags();
  x.Feed("\x1b[>41;379;0c\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", 0);
  e = x.Take();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].kind, InputEvent::kTerminalVersion);
  EXPECT_EQ(e[0].word, 41);
  EXPECT_EQ(e[0].flags, 379u);
  EXPECT_EQ(e[1].kind, InputEvent::kDeviceAttributes);
  EXPECT_FALSE(x.ExactModifiers());
}

TEST(KeyDecoder, AFlagsReplyNobodyAskedForChangesNothing) {
  // Not asked for, or after the device attributes ended the query: the
  // reply is no key and no change of protocol, and Alt+Up after it is the
  // guessed Alt of a plain terminal, let go a moment later.
  for (bool asked_before : {false, true}) {
    KeyDecoder d;
    ShiftState s;
    if (asked_before) {
      d.ExpectKittyFlags();
      d.Feed("\x1b[?62;22c", 0);
    }
    d.Feed("\x1b[?15u\x1b[1;3A", 10);
    std::vector<InputEvent> e = d.Take();
    if (asked_before) e.erase(e.begin());  // the device attributes
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, InputEvent::kKey);
    EXPECT_EQ(e[0].word, 0x9800);  // Alt+Up
    EXPECT_FALSE(e[0].exact);
    EXPECT_FALSE(d.ExactModifiers());
    s.OnInput(e[0], 10);
    EXPECT_EQ(s.Bytes().f17, 0x08);
    s.Expire(10 + kGuessedModifierMs);
    EXPECT_EQ(s.Bytes(), ShiftBytes{});
  }
}

TEST(ShiftState, GuessedModifiersFallBackToReleased) {
  ShiftState s;
  KeyDecoder d;
  d.Feed("\x1b[1;2C", 0);  // Shift+Right
  for (const InputEvent& e : d.Take()) s.OnInput(e, 1000);
  EXPECT_EQ(s.Bytes().f17, 0x02);
  ASSERT_TRUE(s.Deadline());
  s.Expire(1000 + kGuessedModifierMs - 1);
  EXPECT_EQ(s.Bytes().f17, 0x02);
  s.Expire(1000 + kGuessedModifierMs);
  EXPECT_EQ(s.Bytes().f17, 0x00);
  // A key without modifiers lets them go at once.
  d.Feed("A", 0);
  for (const InputEvent& e : d.Take()) s.OnInput(e, 2000);
  d.Feed("a", 0);
  for (const InputEvent& e : d.Take()) s.OnInput(e, 2001);
  EXPECT_EQ(s.Bytes().f17, 0x00);
}

TEST(ShiftState, KittyModifiersStayUntilReleased) {
  ShiftState s;
  KeyDecoder d;
  d.SetKittyFlags(31);
  d.Feed("\x1b[57447;2u\x1b[97;2;65u", 0);  // right Shift down, then A
  for (const InputEvent& e : d.Take()) s.OnInput(e, 0);
  s.Expire(1'000'000);
  EXPECT_EQ(s.Bytes().f17, 0x01);  // right Shift, still held
  // A key whose modifiers say Shift is up corrects a lost release.
  d.Feed("\x1b[98u", 0);
  for (const InputEvent& e : d.Take()) s.OnInput(e, 0);
  EXPECT_EQ(s.Bytes().f17, 0x00);
}

TEST(ShiftState, HeldModifiersFollowTheNextTypedKey) {
  // Alt held as the protocol said, then keys that arrive as plain bytes or
  // xterm sequences: each says what came with it, and Alt is not among it.
  for (std::string next : {"x", "\x1b[B", "\x1b[1;2B"}) {
    ShiftState s;
    KeyDecoder d;
    d.SetKittyFlags(15);
    d.Feed("\x1b[57443;3u\x1b[1;3A", 0);  // left Alt down, Alt+Up
    for (const InputEvent& e : d.Take()) s.OnInput(e, 0);
    ASSERT_EQ(s.Bytes().f18, 0x02) << next;
    d.SetKittyFlags(0);
    d.Feed(next, 1);
    for (const InputEvent& e : d.Take()) s.OnInput(e, 1);
    s.Expire(1 + kGuessedModifierMs);
    EXPECT_EQ(s.Bytes(), ShiftBytes{}) << next;
  }
}

TEST(ShiftState, ScriptHoldsAndToggles) {
  ShiftState s;
  s.Hold(StateKey::kLShift);
  s.Hold(StateKey::kRCtrl);
  s.Hold(StateKey::kLAlt);
  s.Toggle(StateKey::kNumLock);
  s.Toggle(StateKey::kScrollLock);
  ShiftBytes b = s.Bytes();
  EXPECT_EQ(b.f17, 0x02 | 0x04 | 0x08 | 0x20 | 0x10);
  EXPECT_EQ(b.f18, 0x02);  // left Alt
  EXPECT_EQ(b.f96, 0x04);  // right Ctrl
  s.Free(StateKey::kRCtrl);
  s.Toggle(StateKey::kNumLock);
  EXPECT_EQ(s.Bytes().f17, 0x02 | 0x08 | 0x10);
  EXPECT_EQ(s.Bytes().f96, 0x00);
}

TEST(KeyDecoder, RandomInputGivesOnlyPcKeys) {
  std::mt19937 rng(1234);
  // Mostly the bytes sequences are made of, so that sequences start,
  // break off and nest; some bytes of every value.
  const std::string alphabet = "\x1b\x1b\x1b[[[O;;::<?~~$^@uMm0123456789ABCDHPZa\x03\r\x7f\xc3\xa9\xe2\x82";
  for (int round = 0; round < 200; ++round) {
    KeyDecoder d;
    d.SetKittyFlags(round % 2 ? 31 : 0);
    d.SetLinuxConsole(round % 3 == 0);
    uint64_t t = 0;
    size_t events = 0;
    for (int chunk = 0; chunk < 50; ++chunk) {
      std::string bytes;
      int n = int(rng() % 12);
      for (int k = 0; k < n; ++k)
        bytes += rng() % 4 ? alphabet[rng() % alphabet.size()] : char(rng() % 256);
      d.Feed(bytes, t);
      t += rng() % 80;  // sometimes past the Esc timeout
      d.Expire(t);
      for (const InputEvent& e : d.Take()) {
        ++events;
        if (e.kind == InputEvent::kKey) {
          EXPECT_TRUE(test::IsPcKey(e.word)) << std::hex << e.word;
        }
        if (e.kind == InputEvent::kMouse) {
          EXPECT_GE(e.col, 0);
          EXPECT_GE(e.row, 0);
          EXPECT_LE(e.buttons, 7);
        }
      }
    }
    d.Expire(t + kEscTimeoutMs);
    d.Take();
    EXPECT_FALSE(d.Deadline()) << "bytes left over after the timeout";
    EXPECT_GT(events, 0u);
  }
}

}  // namespace
}  // namespace tazu::host
