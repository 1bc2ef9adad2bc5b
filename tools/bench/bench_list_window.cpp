// ListWindow: what a move costs.  A move on the page rewrites the two items
// concerned; a move that scrolls repaints the window.  Prints the time a
// move takes and the cells it stores, for a screen-wide window of 500 items.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tazu.h"
#include "tazupc.h"

namespace {

// Cells of the text area that differ between two screen snapshots.
int ChangedCells(const tazu::HeadlessMachine& pc, const std::vector<uint16_t>& before) {
  int changed = 0;
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) changed += before[size_t(r * 80 + c)] != (pc.Char(r, c) | pc.Attr(r, c) << 8);
  return changed;
}

std::vector<uint16_t> Snapshot(const tazu::HeadlessMachine& pc) {
  std::vector<uint16_t> cells;
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) cells.push_back(uint16_t(pc.Char(r, c) | pc.Attr(r, c) << 8));
  return cells;
}

}  // namespace

int main() {
  tazu::HeadlessMachine pc;
  std::vector<std::string> texts;
  for (int i = 0; i < 500; ++i) texts.push_back("Item " + std::to_string(i));
  std::vector<const char*> items;
  for (auto& t : texts) items.push_back(t.c_str());
  items.push_back(nullptr);
  LWData lw;
  ListWindow(INIT, &lw);
  lw.Items = items.data();
  ListWindow(DRAW, &lw);
  std::printf("ListWindow %u items, %u rows x %u columns of %u cells, a page of %u\n", lw.ItemCount, lw.Rows,
              lw.VisibleCols, lw.ColWidth, lw.PageSize);

  // Marked cells show what a move rewrites: a quick move changes the two
  // items only, a scroll every cell of the text area.
  auto rewritten = [&](int16_t msg, int16_t arg) {
    ListWindow(POSITION_SET, &lw, 0);
    ListWindow(DRAW, &lw);
    Cls(0x01, 1, 1, 23, 78);
    std::vector<uint16_t> marked = Snapshot(pc);
    ListWindow(msg, &lw, arg);
    return ChangedCells(pc, marked);
  };
  std::printf("%-24s %12s %14s\n", "move", "cells", "microseconds");
  struct {
    const char* name;
    int16_t msg, arg;
  } moves[] = {
      {"next item, on the page", POSITION_DOWN, 0},
      {"set, on the page", POSITION_SET, 100},
      {"set, scrolling", POSITION_SET, 300},
  };
  const int kMoves = 2000;
  for (auto& m : moves) {
    int cells = rewritten(m.msg, m.arg);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMoves; ++i) {
      ListWindow(POSITION_SET, &lw, 0);
      ListWindow(m.msg, &lw, m.arg);
    }
    // Each round also moves back to item 0, a quick move from the page and
    // a repaint after a scroll.
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kMoves;
    std::printf("%-24s %12d %14.1f\n", m.name, cells, us);
  }
  return 0;
}
