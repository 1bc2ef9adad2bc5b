#include "browser_host.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

#include "display.h"
#include "pc.h"

namespace tazu::host {
namespace {

// The page (web/page.js) keeps the widget, the input typed meanwhile and
// the audio; these are its calls.
EM_JS(void, page_write, (const char* data, int n), { Module.tazuPage.write(HEAPU8.slice(data, data + n)); });
EM_JS(void, page_resize, (int cols, int rows), { Module.tazuPage.resize(cols, rows); });
// Copies up to `max` bytes of the widget's first delivery of input into
// `out`; returns how many, and in *whole whether that was its end.
EM_JS(int, page_take_input, (char* out, int max, int* whole), {
  const taken = Module.tazuPage.takeInput(max);
  HEAPU8.set(taken.bytes, out);
  HEAP32[whole >> 2] = taken.whole ? 1 : 0;
  return taken.bytes.length;
});
// Returns after `ms` milliseconds, or as soon as input arrives.
EM_ASYNC_JS(void, page_wait, (double ms), { await Module.tazuPage.wait(ms); });
EM_JS(void, page_printed, (const char* path, double size), { Module.tazuPage.printed(UTF8ToString(path), size); });
EM_JS(void, page_ended, (int code), { Module.tazuPage.ended(code); });
EM_JS(void, page_speaker, (double seconds, double hz), { Module.tazuPage.speaker(seconds, hz); });

// The widget's modes the program needs: mouse buttons, drags and motion in
// SGR coordinates, and bracketed paste.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
constexpr std::string_view kPasteOn = "\x1b[?2004h", kPasteOff = "\x1b[?2004l";
constexpr std::string_view kHideCursor = "\x1b[?25l";

void Write(std::string_view bytes) {
  if (!bytes.empty()) page_write(bytes.data(), int(bytes.size()));
}

}  // namespace

std::unique_ptr<BrowserHost> BrowserHost::Open(std::string*) {
  std::unique_ptr<BrowserHost> host(new BrowserHost());
  Write(kHideCursor);
  return host;
}

BrowserHost::~BrowserHost() { Restore(); }

void BrowserHost::Restore() {
  if (!active_) return;
  active_ = false;
  if (modes_set_) {
    Write(kPasteOff);
    if (mouse_) Write(kMouseOff);
  }
}

void BrowserHost::EnableInputModes() {
  modes_set_ = true;
  mouse_ = pc::Options().mouse;
  if (mouse_) Write(kMouseOn);
  Write(kPasteOn);
}

void BrowserHost::Draw() {
  if (!active_) return;
  // The widget takes the screen's rows (25 to 50) and at least 80 columns.
  const pc::Display d = pc::CurrentDisplay();
  int cols = std::max(80, int(d.columns)), rows = d.rows;
  if (cols != cols_ || rows != rows_) {
    cols_ = cols;
    rows_ = rows;
    page_resize(cols_, rows_);
    renderer_.Invalidate();
  }
  Write(renderer_.Frame(d, cols_, rows_));
}

void BrowserHost::ReadInput(uint64_t wait_ms) {
  if (!modes_set_) EnableInputModes();
  NotePrinter();
  page_wait(double(wait_ms));
  char buf[512];
  int whole = 0;
  for (int n; (n = page_take_input(buf, int(sizeof buf), &whole)) > 0;) {
    decoder_.Feed(std::string_view(buf, size_t(n)), NowMs());
    // The widget hands over whole sequences: an Esc that ends a delivery
    // is the Esc key, with no wait for more.
    if (whole) decoder_.Flush();
  }
  decoder_.Expire(NowMs());  // a paste whose end never came
  for (const InputEvent& e : decoder_.Take()) Queue(e);
}

// What was printed is offered for download once there is something.
void BrowserHost::NotePrinter() {
  const std::string& spool = pc::Options().printer;
  struct stat st {};
  if (spool.empty() || stat(spool.c_str(), &st) != 0 || st.st_size == printed_) return;
  printed_ = st.st_size;
  page_printed(spool.c_str(), double(st.st_size));
}

void PageEnded(int code) { page_ended(code); }

void PageSpeaker(const pc::SpeakerState& state) {
  page_speaker(double(state.at) / pc::kPitHz, pc::SpeakerHz(state));
}

}  // namespace tazu::host
