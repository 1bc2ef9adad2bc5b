// The drawing a screen's function does, found on the screen itself: the
// calls of its boxes and windows are drawn, the screen is read back, and
// what is still not the design is painted with the call that says it most
// simply.  Then what the menu or the form draws is drawn too, and the
// screen must be the design cell for cell.
#include "source_plan.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

#include "editor.h"
#include "source.h"
#include "tazu.h"
#include "yox_parts.h"

namespace yox {

namespace {

using Kind = Call::Kind;

// The characters of a line of a frame type as DrawBoxLine draws it: its
// ends across and down, and the edges between them.  Read from the
// library's drawing, which is the table.
struct LineChars {
  uint8_t left, across, right, top, down, bottom;
};

uint8_t CharAt(int16_t row, int16_t col) {
  uint8_t cell[2];
  uint8_t toggle = 0xFE;
  Window(0, row, col, row, col, &toggle, cell);
  return cell[0];
}

LineChars LineOf(int16_t type) {
  LineChars l{};
  DrawBoxLine(0x07, type, 0, 0, 0, 2);
  l.left = CharAt(0, 0), l.across = CharAt(0, 1), l.right = CharAt(0, 2);
  DrawBoxLine(0x07, type, 0, 0, 2, 0);
  l.top = CharAt(0, 0), l.down = CharAt(1, 0), l.bottom = CharAt(2, 0);
  return l;
}

// Frame types whose lines have ends of their own (types 5 and up draw one
// character everywhere, which DrawLine says as well).
constexpr int16_t kJoinedTypes = 5;

Design ScreenNow(const Design& like) {
  Design s = like;
  TakeDesign(s);
  return s;
}

bool Same(const Design& a, const Design& b, int r, int c) {
  return a.Char(r, c) == b.Char(r, c) && a.Attr(r, c) == b.Attr(r, c);
}

// What is still to paint, and where a phase may write: its area, without
// the cells of windows opened after it.
class Cells {
 public:
  Cells(int rows, int columns) : rows_(rows), columns_(columns), on_(size_t(rows) * columns, 0) {}
  bool operator()(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < columns_ && on_[At(r, c)]; }
  void Set(int r, int c, bool on) { on_[At(r, c)] = on; }
  void Set(const Rect& area, bool on) {
    for (int r = area.top; r <= area.bottom; ++r)
      for (int c = area.left; c <= area.right; ++c) Set(r, c, on);
  }

 private:
  size_t At(int r, int c) const { return size_t(r) * size_t(columns_) + size_t(c); }
  int rows_, columns_;
  std::vector<char> on_;
};

// The data names of one screen, numbered as they come.
struct Names {
  int titles = 0, paints = 0;
};

// Paints the cells still to paint of one phase, after its boxes.
class Painter {
 public:
  Painter(const Design& want, Cells todo, const Cells& writable, const Cells& input,
          const std::vector<BoxObject>& boxes, const std::vector<LineChars>& lines, Names& names)
      : want_(want),
        todo_(std::move(todo)),
        writable_(writable),
        input_(input),
        boxes_(boxes),
        lines_(lines),
        names_(names) {}

  std::vector<Call> Calls() {
    BoxLines();
    Runs();
    Texts();
    return std::move(calls_);
  }

 private:
  uint8_t Ch(int r, int c) const { return want_.Char(r, c); }
  uint8_t At(int r, int c) const { return want_.Attr(r, c); }
  bool SameCell(int r1, int c1, int r2, int c2) const { return Ch(r1, c1) == Ch(r2, c2) && At(r1, c1) == At(r2, c2); }

  void Add(Kind kind, std::vector<int> a) { calls_.push_back({kind, std::move(a), {}, {}, {}}); }

  // Lines of a frame type with both its ends, across and down: DrawBoxLine.
  // A line across may pass over a line down that crosses it (and a line
  // down over one across that is still to paint): those cells stay to be
  // painted by what comes after.
  void BoxLines() {
    const auto crossing = [&](int r, int c, bool across) {
      for (const LineChars& l : lines_)
        if (Ch(r, c) == (across ? l.down : l.across)) return true;
      return false;
    };
    for (bool across : {true, false})
      for (int16_t type = 0; type < kJoinedTypes; ++type) {
        const LineChars& l = lines_[size_t(type)];
        const uint8_t first = across ? l.left : l.top, middle = across ? l.across : l.down,
                      last = across ? l.right : l.bottom;
        for (int r = 0; r < want_.rows; ++r)
          for (int c = 0; c < want_.columns; ++c) {
            if (!todo_(r, c) || Ch(r, c) != first) continue;
            const auto cell = [&](int k) { return across ? std::pair{r, c + k} : std::pair{r + k, c}; };
            int k = 1;
            for (;; ++k) {
              const auto [rr, cc] = cell(k);
              if (!todo_(rr, cc) || At(rr, cc) != At(r, c)) break;
              if (Ch(rr, cc) != middle && !crossing(rr, cc, across)) break;
            }
            const auto [er, ec] = cell(k);
            if (k < 2 || !todo_(er, ec) || Ch(er, ec) != last || At(er, ec) != At(r, c)) continue;
            Add(Kind::kDrawBoxLine, {At(r, c), type, r, c, er, ec});
            for (int j = 0; j <= k; ++j) {
              const auto [rr, cc] = cell(j);
              if (j == 0 || j == k || !crossing(rr, cc, across)) todo_.Set(rr, cc, false);
            }
          }
      }
  }

  // The rectangle from (r, c) of cells to paint like it, widest first or
  // tallest first, whichever is larger; over the menu's and the form's
  // cells too with `over_input` (they are drawn again after it).
  //
  // Under `over_paint` it takes every cell still to paint, whatever it
  // holds: a blank rectangle is laid first and what lies on it painted
  // after it.
  Rect Rectangle(int r, int c, bool over_input, bool over_paint = false) const {
    const auto like = [&](int rr, int cc) {
      return (todo_(rr, cc) && (over_paint || SameCell(rr, cc, r, c))) ||
             (over_input && input_(rr, cc) && writable_(rr, cc));
    };
    const auto across = [&](int rr, int cc, int width) {
      for (int k = 0; k < width; ++k)
        if (!like(rr, cc + k)) return false;
      return true;
    };
    const auto down = [&](int rr, int cc, int height) {
      for (int k = 0; k < height; ++k)
        if (!like(rr + k, cc)) return false;
      return true;
    };
    int w = 1, h = 1;
    while (like(r, c + w)) ++w;
    while (across(r + h, c, w)) ++h;
    int w2 = 1, h2 = 1;
    while (like(r + h2, c)) ++h2;
    while (down(r, c + w2, h2)) ++w2;
    if (w2 * h2 > w * h) w = w2, h = h2;
    return {int16_t(r), int16_t(c), int16_t(r + h - 1), int16_t(c + w - 1)};
  }

  // Cells of one character and colour: a rectangle of blanks is Cls, of
  // another character FillBlock, and a row or column of four or more of
  // one DrawLine.
  void Runs() {
    for (int r = 0; r < want_.rows; ++r)
      for (int c = 0; c < want_.columns; ++c) {
        if (!todo_(r, c)) continue;
        if (Underlay(r, c)) continue;
        const bool blank = Ch(r, c) == ' ';
        for (bool over_input : {true, false}) {
          const Rect x = Rectangle(r, c, over_input);
          int painted = 0;  // of the rectangle's cells, those to paint
          for (int rr = x.top; rr <= x.bottom; ++rr)
            for (int cc = x.left; cc <= x.right; ++cc) painted += todo_(rr, cc);
          const int w = x.Columns(), h = x.Rows();
          // Mostly cells to paint, not the input's.
          if (painted * 2 < w * h) continue;
          // Blanks that end or start a text of their colour on the row are
          // the text's.
          const auto text_at = [&](int cc) { return todo_(r, cc) && Ch(r, cc) != ' ' && At(r, cc) == At(r, c); };
          if (blank && h == 1 && (text_at(x.left - 1) || text_at(x.right + 1))) break;
          if (blank && painted >= 3) {
            Add(Kind::kCls, {At(r, c), r, c, x.bottom, x.right});
          } else if (!blank && w >= 2 && h >= 2 && painted >= 4) {
            Add(Kind::kFillBlock, {At(r, c), r, c, x.bottom, x.right, Ch(r, c)});
          } else if (!blank && (w == 1 || h == 1) && painted >= 4) {
            Add(Kind::kDrawLine, {At(r, c), r, c, std::max(w, h), h > 1 ? 1 : 0, Ch(r, c)});
          } else {
            continue;
          }
          todo_.Set(x, false);
          break;
        }
      }
  }

  // A rectangle of one cell under texts and other colours, where that cell
  // is most of it: a panel painted without a box, and the labels on it.
  bool Underlay(int r, int c) {
    const Rect x = Rectangle(r, c, true, true);
    int like = 0;
    for (int rr = x.top; rr <= x.bottom; ++rr)
      for (int cc = x.left; cc <= x.right; ++cc) like += todo_(rr, cc) && SameCell(rr, cc, r, c);
    const int area = x.Rows() * x.Columns();
    if (like < 3 || like * 2 < area || like == area) return false;
    if (Ch(r, c) == ' ') {
      Add(Kind::kCls, {At(r, c), r, c, x.bottom, x.right});
    } else if (x.Rows() >= 2 && x.Columns() >= 2) {
      Add(Kind::kFillBlock, {At(r, c), r, c, x.bottom, x.right, Ch(r, c)});
    } else {
      return false;
    }
    for (int rr = x.top; rr <= x.bottom; ++rr)
      for (int cc = x.left; cc <= x.right; ++cc)
        if (SameCell(rr, cc, r, c)) todo_.Set(rr, cc, false);
    return true;
  }

  struct Segment {
    int row, first, last;
    uint8_t attr;
  };

  // The rest as texts, a row's cells of one colour each; a short gap of
  // cells that are as the design has them in that colour already is
  // written over, so that a word is not cut in two.
  std::vector<Segment> Segments() const {
    constexpr int kLongestGap = 2;
    std::vector<Segment> out;
    for (int r = 0; r < want_.rows; ++r)
      for (int c = 0; c < want_.columns;) {
        if (!todo_(r, c)) {
          ++c;
          continue;
        }
        Segment s{r, c, c, At(r, c)};
        for (int j = c + 1; j < want_.columns; ++j) {
          if (todo_(r, j)) {
            if (At(r, j) != s.attr) break;
            s.last = j;
            continue;
          }
          if (j - s.last > kLongestGap || !writable_(r, j) || At(r, j) != s.attr) break;
        }
        out.push_back(s);
        c = s.last + 1;
      }
    return out;
  }

  // Texts that lie close together in many pieces (more than a few calls'
  // worth in one place) are one screen-dump array of the rectangle they
  // lie in, when the phase may write all of it.
  void Texts() {
    constexpr size_t kMostTexts = 6;
    const std::vector<Segment> segs = Segments();
    std::vector<size_t> group(segs.size());
    std::iota(group.begin(), group.end(), 0);
    const std::function<size_t(size_t)> root = [&](size_t i) { return group[i] == i ? i : group[i] = root(group[i]); };
    for (size_t i = 0; i < segs.size(); ++i)
      for (size_t j = i + 1; j < segs.size() && segs[j].row <= segs[i].row + 1; ++j) {
        const bool near = segs[j].row == segs[i].row ? segs[j].first - segs[i].last <= 3
                                                     : segs[j].first <= segs[i].last + 1 && segs[i].first <= segs[j].last + 1;
        if (near) group[root(j)] = root(i);
      }
    std::map<size_t, std::vector<size_t>> groups;
    for (size_t i = 0; i < segs.size(); ++i) groups[root(i)].push_back(i);
    std::vector<bool> dumped(segs.size(), false);
    std::vector<std::pair<Rect, size_t>> dumps;  // the rectangle and the first segment in it
    for (const auto& [first, members] : groups) {
      if (members.size() <= kMostTexts) continue;
      Rect r{int16_t(segs[members[0]].row), int16_t(segs[members[0]].first), int16_t(segs[members[0]].row),
             int16_t(segs[members[0]].last)};
      for (size_t m : members) {
        r.top = std::min<int16_t>(r.top, int16_t(segs[m].row));
        r.bottom = std::max<int16_t>(r.bottom, int16_t(segs[m].row));
        r.left = std::min<int16_t>(r.left, int16_t(segs[m].first));
        r.right = std::max<int16_t>(r.right, int16_t(segs[m].last));
      }
      bool inside = true;
      for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col) inside = inside && writable_(row, col);
      if (!inside) continue;
      for (size_t m : members) dumped[m] = true;
      dumps.push_back({r, members[0]});
    }
    // In the order of the screen: each text, or the array where its first
    // text was.
    for (size_t i = 0; i < segs.size(); ++i) {
      for (const auto& [rect, at] : dumps)
        if (at == i) Dump(rect);
      if (!dumped[i]) Text(segs[i]);
    }
  }

  void Text(const Segment& s) {
    Call call{Kind::kWriteScreen, {s.attr, s.row, s.first}, CellText(want_, s.row, s.first, s.last - s.first + 1),
              {}, {}};
    // A text on a box's top edge is its title, a string of its own.
    for (const BoxObject& b : boxes_)
      if (s.row == b.area.top && s.first > b.area.left && s.last < b.area.right) {
        call.name = ++names_.titles == 1 ? "Title" : "Title" + std::to_string(names_.titles);
        break;
      }
    calls_.push_back(std::move(call));
  }

  void Dump(const Rect& r) {
    std::vector<uint8_t> cells;
    for (int row = r.top; row <= r.bottom; ++row)
      for (int col = r.left; col <= r.right; ++col) {
        cells.push_back(Ch(row, col));
        cells.push_back(At(row, col));
      }
    std::vector<uint8_t> dump(DumpBytes(r.Rows(), r.Columns()));
    WriteDump(cells.data(), r.Rows(), r.Columns(), dump.data());
    calls_.push_back({Kind::kScreenDump, {r.top, r.left}, {}, "Paint" + std::to_string(++names_.paints), dump});
  }

  const Design& want_;
  Cells todo_;
  const Cells& writable_;
  const Cells& input_;
  const std::vector<BoxObject>& boxes_;
  const std::vector<LineChars>& lines_;
  Names& names_;
  std::vector<Call> calls_;
};

// The cells the menu or the form draws itself.
Cells InputCells(const Design& d) {
  Cells cells(d.rows, d.columns);
  for (const MenuEntry& e : d.menu.items)
    cells.Set({e.row, e.col, e.row, int16_t(std::min(e.col + e.length, int(d.columns)) - 1)}, true);
  for (const FieldObject& f : d.form.fields) {
    if (f.label_length > 0) cells.Set({f.label_row, f.label_col, f.label_row, int16_t(f.label_col + f.label_length - 1)}, true);
    cells.Set({f.row, f.col, f.row, int16_t(f.col + f.length - 1)}, true);
  }
  return cells;
}

// The shadow Shadow casts beside and below a box.
Rect ShadowReach(const Rect& r) { return {r.top, r.left, int16_t(r.bottom + 1), int16_t(r.right + 1)}; }

}  // namespace

std::string PlanScreen(const Design& d, ScreenPlan* plan) {
  std::vector<LineChars> lines;
  for (int16_t type = 0; type < kJoinedTypes; ++type) lines.push_back(LineOf(type));

  std::vector<Call>& calls = plan->calls;
  const auto add = [&](Call call) {
    call.Draw();
    calls.push_back(std::move(call));
  };
  const Rect whole{0, 0, int16_t(d.rows - 1), int16_t(d.columns - 1)};
  if (d.rows != 25) plan->mode.push_back({Kind::kSetMode, {d.rows}, {}, {}, {}});
  if (d.columns == 40) plan->mode.push_back({Kind::kSetMode, {40}, {}, {}, {}});
  if (d.form.fields.empty()) calls.push_back({Kind::kCursorOff, {}, {}, {}, {}});
  add({Kind::kCls, {d.background, 0, 0, whole.bottom, whole.right}, {}, {}, {}});

  const Cells input = InputCells(d);
  Names names;
  int shadow_colour = -1;  // as the program leaves it: not set yet
  // Phase 0 draws what lies outside every window, phase i window i.
  const int phases = int(d.windows.size()) + 1;
  for (int phase = 0; phase < phases; ++phase) {
    Cells writable(d.rows, d.columns);
    if (phase == 0) {
      writable.Set(whole, true);
    } else {
      writable.Set(d.windows[size_t(phase - 1)].area, true);
    }
    for (size_t w = size_t(phase); w < d.windows.size(); ++w) writable.Set(d.windows[w].area, false);
    if (phase > 0) {
      const WindowObject& w = d.windows[size_t(phase - 1)];
      Call open{Kind::kWindow, {w.colour, w.area.top, w.area.left, w.area.bottom, w.area.right}, {},
                "Window" + std::to_string(phase), {}};
      plan->windows.insert(plan->windows.begin(), open);
      add(std::move(open));
    }
    // A box, with its shadow, is drawn in the last window that holds it,
    // or before the windows.
    std::vector<BoxObject> boxes;
    for (const BoxObject& b : d.boxes) {
      const Rect reach = b.shadow >= 0 ? ShadowReach(b.area) : b.area;
      int owner = 0;
      for (size_t w = 0; w < d.windows.size(); ++w)
        if (d.windows[w].area.Holds(reach)) owner = int(w) + 1;
      if (owner == phase) boxes.push_back(b);
    }
    for (const BoxObject& b : boxes) {
      // Its inside blank in a colour of its own, mostly: cleared in it first.
      const Design now = ScreenNow(d);
      std::map<uint8_t, int> blanks;
      int inside = 0;
      for (int r = b.area.top + 1; r < b.area.bottom; ++r)
        for (int c = b.area.left + 1; c < b.area.right; ++c) {
          ++inside;
          if (d.Char(r, c) == ' ' && writable(r, c)) ++blanks[d.Attr(r, c)];
        }
      const auto most = std::max_element(blanks.begin(), blanks.end(),
                                         [](const auto& x, const auto& y) { return x.second < y.second; });
      if (most != blanks.end() && most->second * 2 >= inside) {
        int differ = 0;
        for (int r = b.area.top + 1; r < b.area.bottom; ++r)
          for (int c = b.area.left + 1; c < b.area.right; ++c)
            if (d.Char(r, c) == ' ' && d.Attr(r, c) == most->first &&
                (now.Char(r, c) != ' ' || now.Attr(r, c) != most->first))
              ++differ;
        if (differ * 2 > most->second)
          add({Kind::kCls, {most->first, b.area.top, b.area.left, b.area.bottom, b.area.right}, {}, {}, {}});
      }
      add({Kind::kBox, {b.colour, b.type, b.area.top, b.area.left, b.area.bottom, b.area.right}, {}, {}, {}});
      if (b.shadow >= 0) {
        if (b.shadow != shadow_colour) add({Kind::kShadowColour, {b.shadow}, {}, {}, {}});
        shadow_colour = b.shadow;
        add({Kind::kShadow, {b.area.top, b.area.left, b.area.bottom, b.area.right}, {}, {}, {}});
      }
    }
    const Design now = ScreenNow(d);
    Cells todo(d.rows, d.columns);
    for (int r = 0; r < d.rows; ++r)
      for (int c = 0; c < d.columns; ++c) todo.Set(r, c, writable(r, c) && !input(r, c) && !Same(now, d, r, c));
    for (Call& call : Painter(d, std::move(todo), writable, input, d.boxes, lines, names).Calls()) add(std::move(call));
  }

  // What the menu or the form draws must be the design's cells.
  ScreenInput(d).Draw();
  const Design shown = ScreenNow(d);
  for (int r = 0; r < d.rows; ++r)
    for (int c = 0; c < d.columns; ++c) {
      if (Same(shown, d, r, c)) continue;
      const std::string at = "(row " + std::to_string(r) + ", column " + std::to_string(c) + ")";
      for (const MenuEntry& e : d.menu.items)
        if (r == e.row && c >= e.col && c < e.col + e.length)
          return "the menu's item at row " + std::to_string(e.row) + ", column " + std::to_string(e.col) +
                 " is not as MouseMenu draws it " + at + ": mark the menu again";
      for (const FieldObject& f : d.form.fields)
        if (r == f.row || r == f.label_row)
          return "the field " + f.name + " is not as Fields draws it " + at + ": mark the field again";
      return "YOX could not draw this design exactly " + at;
    }
  return "";
}

}  // namespace yox
