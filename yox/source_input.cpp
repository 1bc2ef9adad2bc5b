// A design's menu and form as the library's records, for what the source
// declares, for drawing them as the program will, and for running them.
#include <algorithm>
#include <cstring>

#include "source.h"
#include "tazu.h"

namespace yox {

std::string CellText(const Design& d, int row, int col, int length) {
  std::string s;
  for (int c = col; c < col + length && c < d.columns; ++c) s += char(d.Char(row, c));
  return s;
}

ScreenInput::ScreenInput(const Design& d) : design_(d) {
  const MenuObject& m = d.menu;
  const FormObject& f = d.form;
  for (const MenuEntry& e : m.items) texts_.push_back(CellText(d, e.row, e.col, e.length));
  for (const FieldObject& field : f.fields)
    texts_.push_back(CellText(d, field.label_row, field.label_col, field.label_length));
  // The strings are in place now: the records may point into them.
  for (size_t i = 0; i < m.items.size(); ++i) {
    const MenuEntry& e = m.items[i];
    items_.push_back({e.row, e.col, texts_[i].c_str(), e.hot});
  }
  if (!items_.empty()) {
    // A click one past an item's text still chooses it.
    Rect own{items_[0].Row, items_[0].Col, items_[0].Row, items_[0].Col};
    for (const MenuEntry& e : m.items) {
      own.top = std::min(own.top, e.row);
      own.bottom = std::max(own.bottom, e.row);
      own.left = std::min(own.left, e.col);
      own.right = std::max(own.right, int16_t(e.col + e.length - 1));
    }
    area_ = own;
    int best = -1;
    for (size_t i = 0; i < d.boxes.size(); ++i) {
      const Rect& b = d.boxes[i].area;
      if (b.Holds(own) && (best < 0 || b.Rows() * b.Columns() < d.boxes[size_t(best)].area.Rows() *
                                                                    d.boxes[size_t(best)].area.Columns()))
        best = int(i);
    }
    if (best >= 0) area_ = d.boxes[size_t(best)].area;
  }
  for (const FieldObject& field : f.fields) {
    // The buffer starts with the text the design shows in the field.
    std::string text = CellText(d, field.row, field.col, field.length);
    text.erase(text.find_last_not_of(' ') + 1);
    std::vector<char> buffer(size_t(field.length) + 1, 0);
    std::copy(text.begin(), text.end(), buffer.begin());
    buffers_.push_back(std::move(buffer));
  }
  for (size_t i = 0; i < f.fields.size(); ++i) {
    const FieldObject& field = f.fields[i];
    const std::string& label = texts_[m.items.size() + i];
    fields_.push_back({field.label_row, field.label_col, field.label_length ? label.c_str() : nullptr, field.row,
                       field.col, field.length, buffers_[i].data(), field.char_class});
  }
  fields_.push_back({0, 0, nullptr, 0, 0, 0, nullptr, 0});
  exits_ = f.exit_keys;
  exits_.push_back(0);
}

void ScreenInput::Draw() const {
  const MenuObject& m = design_.menu;
  if (Menu()) DrawItemList(m.normal, m.hot, int16_t(items_.size()), items_.data());
  // As Fields draws them: each field's editor, its label first.
  const FormObject& f = design_.form;
  for (size_t i = 0; i + 1 < fields_.size(); ++i) {
    const FieldDef& def = fields_[i];
    LEData le;
    LineEditor(INIT, &le);
    le.PromptColor = f.label_colour;
    le.PromptRow = def.LabelRow;
    le.PromptCol = def.LabelCol;
    le.Prompt = def.Label;
    le.TextColor = f.field_colour;
    le.Row = def.Row;
    le.Col = def.Col;
    le.Width = le.MaxLen = uint16_t(def.Length);
    le.Buffer = def.Buffer;
    LineEditor(DRAW, &le);
  }
}

int ScreenInput::Run() {
  const MenuObject& m = design_.menu;
  if (Menu())
    return MouseMenu(m.normal, m.bar, m.hot, int16_t(items_.size()), items_.data(), area_.left, area_.right,
                     area_.top, area_.bottom);
  const FormObject& f = design_.form;
  if (Form()) return Fields16(f.label_colour, f.field_colour, fields_.data(), exits_.data());
  return -1;
}

std::vector<std::string> ScreenInput::Texts() const {
  std::vector<std::string> out;
  for (const std::vector<char>& b : buffers_) out.emplace_back(b.data());
  return out;
}

}  // namespace yox
