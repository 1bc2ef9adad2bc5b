// The source code of a design: a C file (C99, and C++20 as it stands) that
// includes tazu.h, declares the data of the design's objects and defines
// one function, named after the screen, that draws the design with the
// library's screen functions and ends in the object that takes input:
// MouseMenu for a menu (answering the choice), Fields for a form
// (answering the key that ended it).  With `with_main` a small main after
// it runs the screen on the virtual PC and prints what it answered.
//
// The drawing is tried on the screen as it is written: the calls for the
// boxes and windows, then for whatever they leave different from the
// design (lines, blank or filled rectangles, texts, and a screen-dump
// array where that is simpler), then what the menu or the form draws; the
// source is written only when the screen is then the design cell for cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design.h"
#include "tazu.h"

namespace yox {

struct Source {
  std::string text;     // the C source; empty when refused
  std::string refusal;  // why there is none, in one line
};

// Needs the screen in the design's mode, which it draws on and gives back
// as it was.
Source GenerateSource(const Design& design, bool with_main);

// What is wrong with a name for the screen or a buffer ("" when nothing
// is): it must be a C name that begins with a capital letter and holds a
// small one, as the library's names do (Name, InputFields), and be none
// of the library's own names.
std::string NameFault(const std::string& name);

// The name a field's label suggests for its buffer: its words run
// together, each with a capital ("Zip code:" gives "ZipCode"), or
// "Field" and its number.
std::string BufferName(const std::string& label, int number);

// A key as the source names it: K_F10 (tazukeys.h's name), or its word,
// 0x2F00, for a key it has no name for.
std::string KeyText(uint16_t key);

// The text of a design's cells from (row, col), `length` of them.
std::string CellText(const Design& design, int row, int col, int length);

// The menu or the form of a design as the library takes them: MenuItem
// records and FieldDef records over texts and buffers of their own.
class ScreenInput {
 public:
  explicit ScreenInput(const Design& design);
  ScreenInput(const ScreenInput&) = delete;
  ScreenInput& operator=(const ScreenInput&) = delete;

  bool Menu() const { return !items_.empty(); }
  bool Form() const { return fields_.size() > 1; }
  // The area a click outside of ends the menu: the smallest box of the
  // design that holds every item, else the items' own.
  Rect MenuArea() const { return area_; }
  // What MouseMenu or Fields draws before it waits: the items in their
  // colours with their hot letters, the labels and the fields.
  void Draw() const;
  // MouseMenu or Fields itself: the item chosen (-1 for none), or the key
  // that ended the form.
  int Run();
  // A form's buffers after Run, in the order of its fields.
  std::vector<std::string> Texts() const;

 private:
  const Design& design_;
  Rect area_{};
  std::vector<std::string> texts_;  // the items' texts or the labels
  std::vector<MenuItem> items_;
  std::vector<std::vector<char>> buffers_;
  std::vector<FieldDef> fields_;  // ended by one with a null Buffer
  std::vector<uint16_t> exits_;   // ended by 0
};

}  // namespace yox
