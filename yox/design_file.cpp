// The design file written as one image and checked whole before a single
// cell or object of it is taken.
#include "design_file.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "tazu.h"

namespace yox {

namespace {

constexpr char kMagic[8] = {'T', 'A', 'Z', 'U', 'Y', 'O', 'X', 0x1A};

// The numbers after the magic, as the file's table gives them: where each
// is and how many bytes it takes, little-endian.
struct Field {
  size_t at;
  int bytes;
};
constexpr Field kVersion{8, 2}, kMode{10, 2}, kRows{12, 2}, kColumns{14, 2}, kBackground{16, 2}, kLength{18, 4};
constexpr size_t kHeaderSize = 22, kTrailerSize = 4;

uint32_t Get(const uint8_t* p, Field f) {
  uint32_t v = 0;
  for (int i = f.bytes; i-- > 0;) v = v << 8 | p[f.at + size_t(i)];
  return v;
}
void Put(uint8_t* p, Field f, uint32_t v) {
  for (int i = 0; i < f.bytes; ++i) p[f.at + size_t(i)] = uint8_t(v >> (8 * i));
}

// Bounds a file keeps its objects within, so that a count read cannot ask
// for more than a screen holds.
constexpr uint16_t kMostObjects = 1000, kMostExitKeys = 32, kMostNameChars = 31;
constexpr uint16_t kClassBits = 0x07FF;  // CC_ANY ... CC_EXPONENT

// The objects as words, and a name as its length and its characters.
class Writer {
 public:
  void Word(int v) {
    bytes_.push_back(uint8_t(v));
    bytes_.push_back(uint8_t(uint16_t(v) >> 8));
  }
  void Area(const Rect& r) {
    for (int v : std::initializer_list<int>{r.top, r.left, r.bottom, r.right}) Word(v);
  }
  void Name(const std::string& s) {
    Word(int(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads what Writer wrote, each number checked against its range; once a
// read fails every later one does, and the objects are refused.
class Reader {
 public:
  Reader(const uint8_t* p, size_t size, const Design& d) : p_(p), end_(p + size), d_(d) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return p_ == end_; }
  int Word(int low, int high) {
    if (!ok_ || end_ - p_ < 2) return Fail();
    const int v = p_[0] | p_[1] << 8;
    p_ += 2;
    return v >= low && v <= high ? v : Fail();
  }
  // A word that is a signed 16-bit number.
  int Signed(int low, int high) {
    const int v = Word(0, 0xFFFF);
    const int s = v >= 0x8000 ? v - 0x10000 : v;
    return s >= low && s <= high ? s : Fail();
  }
  int Row() { return Word(0, d_.rows - 1); }
  int Col() { return Word(0, d_.columns - 1); }
  Rect Area() {
    const int top = Row(), left = Col(), bottom = Row(), right = Col();
    if (bottom < top || right < left) Fail();
    return {int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
  }
  std::string Name() {
    const int n = Word(1, kMostNameChars);
    if (!ok_ || end_ - p_ < n) return Fail(), "";
    std::string s(reinterpret_cast<const char*>(p_), size_t(n));
    p_ += n;
    if (!SourceName(s)) Fail();
    return s;
  }

 private:
  int Fail() {
    ok_ = false;
    return 0;
  }
  const uint8_t* p_;
  const uint8_t* end_;
  const Design& d_;
  bool ok_ = true;
};

std::vector<uint8_t> ObjectBytes(const Design& d) {
  Writer w;
  w.Name(d.screen_name);
  w.Word(int(d.boxes.size()));
  for (const BoxObject& b : d.boxes) {
    w.Area(b.area);
    w.Word(b.type);
    w.Word(b.colour);
    w.Word(b.shadow);
  }
  w.Word(int(d.windows.size()));
  for (const WindowObject& win : d.windows) {
    w.Area(win.area);
    w.Word(win.colour);
  }
  const MenuObject& m = d.menu;
  w.Word(int(m.items.size()));
  if (!m.items.empty()) {
    for (int v : std::initializer_list<int>{m.normal, m.hot, m.bar}) w.Word(v);
    for (const MenuEntry& e : m.items)
      for (int v : std::initializer_list<int>{e.row, e.col, e.length, e.hot}) w.Word(v);
  }
  const FormObject& f = d.form;
  w.Word(int(f.fields.size()));
  if (!f.fields.empty()) {
    w.Word(f.label_colour);
    w.Word(f.field_colour);
    w.Word(int(f.exit_keys.size()));
    for (uint16_t key : f.exit_keys) w.Word(key);
    for (const FieldObject& field : f.fields) {
      for (int v : std::initializer_list<int>{field.label_row, field.label_col, field.label_length, field.row, field.col, field.length,
                    int(field.char_class)})
        w.Word(v);
      w.Name(field.name);
    }
  }
  return w.Bytes();
}

// The objects of a design whose cells and mode are read: false, and the
// design as it was, for anything no design of this YOX holds.  A field may
// run past its row's end (a mode of fewer columns cut it); the source
// generator refuses it, the file keeps it.
bool ReadObjects(const uint8_t* p, size_t size, Design& d) {
  Reader r(p, size, d);
  Design o = d;
  o.screen_name = r.Name();
  o.boxes.resize(size_t(r.Word(0, kMostObjects)));
  for (BoxObject& b : o.boxes) {
    b.area = r.Area();
    b.type = int16_t(r.Word(0, 11));
    b.colour = uint8_t(r.Word(0, 0xFF));
    b.shadow = int16_t(r.Signed(-1, 0xFF));
  }
  o.windows.resize(size_t(r.Word(0, kMostObjects)));
  for (WindowObject& w : o.windows) {
    w.area = r.Area();
    w.colour = uint8_t(r.Word(0, 0xFF));
  }
  o.menu.items.resize(size_t(r.Word(0, kMostObjects)));
  if (!o.menu.items.empty()) {
    o.menu.normal = uint8_t(r.Word(0, 0xFF));
    o.menu.hot = uint8_t(r.Word(0, 0xFF));
    o.menu.bar = uint8_t(r.Word(0, 0xFF));
    for (MenuEntry& e : o.menu.items) {
      e.row = int16_t(r.Row());
      e.col = int16_t(r.Col());
      e.length = int16_t(r.Word(1, d.columns));
      e.hot = uint8_t(r.Word(0, 0xFF));
    }
  }
  o.form.fields.resize(size_t(r.Word(0, kMostObjects)));
  if (!o.form.fields.empty()) {
    o.form.label_colour = uint8_t(r.Word(0, 0xFF));
    o.form.field_colour = uint8_t(r.Word(0, 0xFF));
    o.form.exit_keys.resize(size_t(r.Word(0, kMostExitKeys)));
    for (uint16_t& key : o.form.exit_keys) key = uint16_t(r.Word(1, 0xFFFF));
    for (FieldObject& f : o.form.fields) {
      f.label_row = int16_t(r.Row());
      f.label_col = int16_t(r.Col());
      f.label_length = int16_t(r.Word(0, d.columns));
      f.row = int16_t(r.Row());
      f.col = int16_t(r.Col());
      f.length = int16_t(r.Word(1, 0xFF));
      f.char_class = uint16_t(r.Word(1, kClassBits));
      f.name = r.Name();
    }
  }
  if (!r.Ok() || !r.AtEnd()) return false;
  d = std::move(o);
  return true;
}

}  // namespace

bool SourceName(const std::string& s) {
  if (s.empty() || s.size() > kMostNameChars) return false;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (!letter(s[0])) return false;
  return std::all_of(s.begin(), s.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

std::vector<uint8_t> DesignImage(const Design& d) {
  const std::vector<uint8_t> objects = ObjectBytes(d);
  std::vector<uint8_t> out(kHeaderSize + d.cells.size() + 4 + objects.size() + kTrailerSize);
  std::copy(kMagic, kMagic + sizeof kMagic, out.begin());
  Put(out.data(), kVersion, kDesignVersion);
  Put(out.data(), kMode, uint16_t(d.bios_mode));
  Put(out.data(), kRows, uint16_t(d.rows));
  Put(out.data(), kColumns, uint16_t(d.columns));
  Put(out.data(), kBackground, d.background);
  Put(out.data(), kLength, uint32_t(d.cells.size()));
  std::copy(d.cells.begin(), d.cells.end(), out.begin() + kHeaderSize);
  const size_t at = kHeaderSize + d.cells.size();
  Put(out.data(), {at, 4}, uint32_t(objects.size()));
  std::copy(objects.begin(), objects.end(), out.begin() + long(at + 4));
  const size_t end = at + 4 + objects.size();
  Put(out.data(), {end, 4}, Crc32(out.data(), uint32_t(end)));
  return out;
}

FileVerdict ReadDesign(const uint8_t* p, size_t size, Design* design, uint16_t* version) {
  // An empty file, or any other start, is another program's; one that ends
  // inside the magic was cut short.
  if (size == 0 || std::memcmp(p, kMagic, std::min(size, sizeof kMagic)) != 0) return FileVerdict::kForeign;
  if (size < 10) return FileVerdict::kDamaged;
  *version = uint16_t(Get(p, kVersion));
  if (*version != 1 && *version != kDesignVersion) return FileVerdict::kOtherVersion;
  const size_t objects_field = *version == 1 ? 0 : 4;
  if (size < kHeaderSize + objects_field + kTrailerSize) return FileVerdict::kDamaged;
  const uint32_t length = Get(p, kLength);
  if (length > size - kHeaderSize - objects_field - kTrailerSize) return FileVerdict::kDamaged;
  const size_t objects_at = kHeaderSize + length + objects_field;
  const uint32_t objects = objects_field ? Get(p, {kHeaderSize + length, 4}) : 0;
  if (objects != size - objects_at - kTrailerSize) return FileVerdict::kDamaged;
  const size_t end = objects_at + objects;
  if (Get(p, {end, 4}) != Crc32(p, uint32_t(end))) return FileVerdict::kDamaged;
  Design d;
  d.bios_mode = int16_t(Get(p, kMode));
  d.rows = int16_t(Get(p, kRows));
  d.columns = int16_t(Get(p, kColumns));
  const uint32_t background = Get(p, kBackground);
  if (!FindMode(d.bios_mode, d.rows, d.columns) || background > 0xFF) return FileVerdict::kDamaged;
  if (length != uint32_t(d.rows) * d.columns * 2) return FileVerdict::kDamaged;
  d.background = uint8_t(background);
  d.cells.assign(p + kHeaderSize, p + kHeaderSize + length);
  for (size_t i = 0; i < d.cells.size(); i += 2)
    if (!CellChar(d.cells[i])) return FileVerdict::kDamaged;
  if (objects_field && !ReadObjects(p + objects_at, objects, d)) return FileVerdict::kDamaged;
  *design = std::move(d);
  return FileVerdict::kDesign;
}

std::string VerdictText(FileVerdict verdict, uint16_t version) {
  switch (verdict) {
    case FileVerdict::kDesign: return "a design";
    case FileVerdict::kForeign: return "not a YOX design";
    case FileVerdict::kOtherVersion:
      return "a design of version " + std::to_string(version) + ", which this YOX does not read";
    case FileVerdict::kDamaged: return "a damaged design (cut short, or changed since it was written)";
  }
  return "";
}

}  // namespace yox
