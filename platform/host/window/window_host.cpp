#include "window/window_host.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <csignal>
#include <ctime>
#include <string_view>

#include "display.h"
#include "pc.h"
#include "picture/font.h"
#include "picture/rasterizer.h"
#include "program_name.h"
#include "window/video_driver.h"
#include "window/window_keys.h"
#include "window/x11_errors.h"

#ifdef TAZU_HAVE_SDL2
#include "sdl_library.h"

namespace tazu::host {
namespace {

// The VGA's text modes refresh at 70 Hz; the cursor blinks every 8 frames,
// blinking text every 16.
constexpr uint64_t kFrameHz = 70;
constexpr uint64_t kCursorFrames = 8, kTextFrames = 16;
// The smallest window: the screen at its own size.
constexpr int kMinScale = 1;

// A display of 200 scan lines (CGA) has its lines doubled, as a VGA shows
// them, so that the screen keeps its shape.
int LineStretch(const Picture& p) { return p.height <= 200 ? 2 : 1; }

// Some text on the screen blinks.
bool TextBlinks(const pc::Display& d) {
  for (int i = 1; d.blink && i < d.columns * d.rows * 2; i += 2)
    if (d.cells[i] & 0x80) return true;
  return false;
}

// The blink phases at now_ms as the screen shows them: a phase that
// nothing on it follows counts as shown, so that its turn changes nothing.
BlinkPhase PhaseShown(const pc::Display& d, uint64_t now_ms) {
  uint64_t frame = now_ms * kFrameHz / 1000;
  return {!TextBlinks(d) || (frame / kTextFrames) % 2 == 0,
          d.cursor == pc::CursorKind::kHidden || (frame / kCursorFrames) % 2 == 0};
}

// Runs `start` with standard error held back: shown once it has worked,
// dropped when it failed (the display libraries' complaints about a
// display that is not there would add lines to SDL's one reason).
int HoldingStderr(int (*start)()) {
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  int held = memfd_create("tazu-sdl-stderr", MFD_CLOEXEC);
  if (saved < 0 || held < 0) {
    if (saved >= 0) close(saved);
    if (held >= 0) close(held);
    return start();
  }
  dup2(held, STDERR_FILENO);
  int result = start();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  if (result == 0) {
    lseek(held, 0, SEEK_SET);
    char buf[4096];
    for (ssize_t n; (n = read(held, buf, sizeof buf)) > 0;)
      if (write(STDERR_FILENO, buf, size_t(n)) != n) break;
  }
  close(held);
  return result;
}

class SdlVideoDrivers : public VideoDrivers {
 public:
  const char* Env(const char* name) override { return Sdl2().SDL_getenv(name); }
  std::vector<std::string> Available() override {
    std::vector<std::string> names;
    for (int i = 0; i < Sdl2().SDL_GetNumVideoDrivers(); ++i) names.emplace_back(Sdl2().SDL_GetVideoDriver(i));
    return names;
  }
  bool Start(const std::string& driver, std::string* error) override {
    if (!driver.empty()) Sdl2().SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    if (HoldingStderr([] { return Sdl2().SDL_InitSubSystem(SDL_INIT_VIDEO); }) == 0) return true;
    *error = Sdl2().SDL_GetError();
    return false;
  }
  std::string Current() override {
    const char* name = Sdl2().SDL_GetCurrentVideoDriver();
    return name ? name : "";
  }
  void Stop() override { Sdl2().SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct WindowHost::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int texture_w = 0, texture_h = 0;
  SDL_Rect shown{};  // where the screen is in the renderer's output, in pixels
  int cell_w = 8, cell_h = 16, columns = 80, rows = 25;
  std::vector<uint8_t> last_cells;  // the frame last drawn, with its settings
  ~Sdl() {
    if (texture) Sdl2().SDL_DestroyTexture(texture);
    if (renderer) Sdl2().SDL_DestroyRenderer(renderer);
    if (window) Sdl2().SDL_DestroyWindow(window);
    Sdl2().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (Sdl2().SDL_WasInit(SDL_INIT_EVERYTHING) == 0) Sdl2().SDL_Quit();
  }
};

// SDL's queue is looked at every couple of milliseconds while the program
// runs.
WindowHost::WindowHost() : RealTimeHost(2), sdl_(std::make_unique<Sdl>()) {}

WindowHost::~WindowHost() = default;

std::unique_ptr<WindowHost> WindowHost::Open(std::string* error) {
  if (!HaveFont()) {
    *error = "built without the Unifont glyphs (Debian: unifont): no window";
    return nullptr;
  }
  std::string why_not;
  if (!LoadSdl(&why_not)) {
    *error = why_not + ": no window";
    return nullptr;
  }
  // SDL's own handlers turn SIGINT and SIGTERM into a quit event, which
  // ends the program at its next wait, as closing the window does.
  Sdl2().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
  // An X error for a window destroyed from outside becomes a close request.
  if (Sdl2().SDL_getenv("DISPLAY")) CatchDestroyedWindowErrors();
  SdlVideoDrivers drivers;
  std::string why = StartVideo(drivers);
  if (!why.empty()) {
    *error = why;
    if (Sdl2().SDL_WasInit(SDL_INIT_EVERYTHING) == 0) Sdl2().SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<WindowHost> host(new WindowHost());
  Sdl& s = *host->sdl_;
  // As large as whole steps allow on this desktop, for a VGA screen.
  int scale = 2;
  SDL_DisplayMode desktop;
  if (Sdl2().SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0)
    scale = std::max(kMinScale, std::min(desktop.w * 9 / 10 / 720, desktop.h * 9 / 10 / 400));
  s.window = Sdl2().SDL_CreateWindow(ProgramName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     720 * scale, 400 * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!s.window) {
    *error = std::string("cannot open a window: ") + Sdl2().SDL_GetError();
    return nullptr;
  }
  s.renderer = Sdl2().SDL_CreateRenderer(s.window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!s.renderer) s.renderer = Sdl2().SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (!s.renderer) {
    *error = std::string("cannot draw in the window: ") + Sdl2().SDL_GetError();
    return nullptr;
  }
  Sdl2().SDL_SetWindowMinimumSize(s.window, 320, 200);
  Sdl2().SDL_StartTextInput();
  return host;
}

void WindowHost::Restore() { sdl_.reset(); }

int WindowHost::Columns() const { return pc::CurrentDisplay().columns; }

void WindowHost::Draw() {
  if (!sdl_) return;
  Sdl& s = *sdl_;
  pc::Display d = pc::CurrentDisplay();
  BlinkPhase phase = PhaseShown(d, NowMs());
  // What decides the picture: the cells and every setting that changes how
  // they are drawn.  An unchanged screen is not drawn again.
  std::vector<uint8_t> key(d.cells, d.cells + size_t(d.columns) * d.rows * 2);
  const uint8_t settings[] = {uint8_t(d.columns), uint8_t(d.rows), d.mode, d.monochrome, d.blink,
                              uint8_t(d.cursor), uint8_t(d.cursor_row), uint8_t(d.cursor_col), d.char_height,
                              d.cursor_start, d.cursor_end, phase.text_shown, phase.cursor_shown};
  key.insert(key.end(), std::begin(settings), std::end(settings));
  int out_w = 0, out_h = 0;
  Sdl2().SDL_GetRendererOutputSize(s.renderer, &out_w, &out_h);
  key.push_back(uint8_t(out_w)), key.push_back(uint8_t(out_w >> 8));
  key.push_back(uint8_t(out_h)), key.push_back(uint8_t(out_h >> 8));
  if (key == s.last_cells) return;
  s.last_cells = std::move(key);

  Picture p = Rasterize(d, phase);
  if (p.width != s.texture_w || p.height != s.texture_h) {
    if (s.texture) Sdl2().SDL_DestroyTexture(s.texture);
    s.texture = Sdl2().SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, p.width,
                                         p.height);
    s.texture_w = p.width;
    s.texture_h = p.height;
  }
  s.cell_w = CellWidth(d);
  s.cell_h = d.char_height;
  s.columns = d.columns;
  s.rows = d.rows;
  int stretch = LineStretch(p);
  int scale = std::max(kMinScale, std::min(out_w / p.width, out_h / (p.height * stretch)));
  s.shown = {(out_w - p.width * scale) / 2, (out_h - p.height * stretch * scale) / 2, p.width * scale,
             p.height * stretch * scale};
  Sdl2().SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  Sdl2().SDL_RenderClear(s.renderer);
  if (s.texture) {
    Sdl2().SDL_UpdateTexture(s.texture, nullptr, p.pixels.data(), p.width * int(sizeof(uint32_t)));
    Sdl2().SDL_RenderCopy(s.renderer, s.texture, nullptr, &s.shown);
  }
  Sdl2().SDL_RenderPresent(s.renderer);
}

void WindowHost::Pointer(int x, int y, uint32_t sdl_buttons) {
  Sdl& s = *sdl_;
  // Window coordinates to the renderer's pixels (they differ on a HiDPI
  // desktop), then to cells.
  int win_w = 1, win_h = 1, out_w = 1, out_h = 1;
  Sdl2().SDL_GetWindowSize(s.window, &win_w, &win_h);
  Sdl2().SDL_GetRendererOutputSize(s.renderer, &out_w, &out_h);
  int px = win_w > 0 ? x * out_w / win_w : x, py = win_h > 0 ? y * out_h / win_h : y;
  int col = 0, row = 0;
  if (s.shown.w > 0 && s.shown.h > 0) {
    col = std::clamp((px - s.shown.x) * s.columns / s.shown.w, 0, s.columns - 1);
    row = std::clamp((py - s.shown.y) * s.rows / s.shown.h, 0, s.rows - 1);
  }
  uint8_t buttons = uint8_t(((sdl_buttons & SDL_BUTTON_LMASK) ? pc::kMouseLeft : 0) |
                            ((sdl_buttons & SDL_BUTTON_RMASK) ? pc::kMouseRight : 0) |
                            ((sdl_buttons & SDL_BUTTON_MMASK) ? pc::kMouseMiddle : 0));
  Mouse(col, row, buttons);
}

void WindowHost::ReadInput(uint64_t wait_ms) {
  if (!sdl_) return;
  SDL_Event e;
  bool got = wait_ms > 0 ? Sdl2().SDL_WaitEventTimeout(&e, int(wait_ms)) != 0 : Sdl2().SDL_PollEvent(&e) != 0;
  while (got) {
    switch (e.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          sdl_->last_cells.clear();
        break;
      case SDL_MOUSEMOTION:
        sdl_buttons_ = e.motion.state;
        Pointer(e.motion.x, e.motion.y, sdl_buttons_);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The buttons as this event left them: SDL's own state is already
        // that after the last event read, so a press read together with its
        // release would look like no press at all.
        if (e.type == SDL_MOUSEBUTTONDOWN) sdl_buttons_ |= SDL_BUTTON(e.button.button);
        else sdl_buttons_ &= ~uint32_t(SDL_BUTTON(e.button.button));
        Pointer(e.button.x, e.button.y, sdl_buttons_);
        break;
      default:
        for (const InputEvent& k : WindowKeyEvents(e)) Queue(k);
        break;
    }
    got = Sdl2().SDL_PollEvent(&e) != 0;
  }
  if (WindowDestroyed()) closed_ = true;  // as a close request
}

std::optional<uint64_t> WindowHost::WakeAt(uint64_t now_ms) const {
  const pc::Display d = pc::CurrentDisplay();
  if (d.cursor == pc::CursorKind::kHidden && !TextBlinks(d)) return std::nullopt;
  // The cursor's phase turns every kCursorFrames frames, the text's at
  // every other of its turns.
  const uint64_t turn = now_ms * kFrameHz / (1000 * kCursorFrames) + 1;
  return (turn * 1000 * kCursorFrames + kFrameHz - 1) / kFrameHz;
}

void WindowHost::CheckStop() {
  if (closed_) pc::Terminate(128 + SIGTERM);
}

}  // namespace tazu::host

#else  // built without SDL2

namespace tazu::host {

struct WindowHost::Sdl {};
WindowHost::WindowHost() : RealTimeHost(2) {}
WindowHost::~WindowHost() = default;
std::unique_ptr<WindowHost> WindowHost::Open(std::string* error) {
  *error = "built without SDL2 (Debian: libsdl2-dev): no window";
  return nullptr;
}
void WindowHost::ReadInput(uint64_t) {}
void WindowHost::Draw() {}
int WindowHost::Columns() const { return 80; }
std::optional<uint64_t> WindowHost::WakeAt(uint64_t) const { return std::nullopt; }
void WindowHost::CheckStop() {}
void WindowHost::Restore() {}

}  // namespace tazu::host

#endif
