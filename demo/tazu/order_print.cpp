// Each piece of the printed form is formatted into one buffer and written
// with WriteFile; the lines end in CR LF and a form feed ejects the page.
#include "demo/tazu/order_print.h"

#include <cstdarg>
#include <cstdio>

#include "demo/tazu/ordering_texts.h"
#include "tazu.h"

namespace ordering {
namespace {

constexpr int16_t kPrinter = 4;
constexpr int kPieceSize = 146;

// Appends to a piece; a text that would overflow it is cut at its end.
class Piece {
 public:
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    if (length_ >= kPieceSize - 1) return;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text_ + length_, size_t(kPieceSize - length_), format, args);
    va_end(args);
    if (n > 0) length_ = n < kPieceSize - length_ ? length_ + n : kPieceSize - 1;
  }
  // 0 when the printer took it; else what WriteFile answered.
  int16_t Print() {
    int16_t result = WriteFile(kPrinter, text_, uint16_t(length_));
    length_ = 0;
    return result;
  }

 private:
  char text_[kPieceSize] = {};
  int length_ = 0;
};

// The total in dollars: one compiler version or both cost 30, the source
// code 30 more.
int Total(const Order& order) { return (order.Items[0] || order.Items[1] ? 30 : 0) + (order.Items[2] ? 30 : 0); }

// One piece at a time, as long as the printer takes them.
bool Printed(Piece& piece) {
  int16_t result = piece.Print();
  if (result > 0) ErrorBox(result);  // -1: the critical-error box has told the user
  return result == 0;
}

}  // namespace

void PrintOrder(const Order& order) {
  Piece piece;
  piece.Add("\r\n\r\n\r\n\r\n\t\t\t\tTAZU LIBRARY ORDER FORM\r\n\r\n\r\n\r\n");
  if (!Printed(piece)) return;

  for (int i = 0; i < 3; ++i)
    if (order.Items[i]) piece.Add("\t%s\r\n", kItemNames[i]);
  piece.Add("\r\n\tTOTAL: $%i.00\r\n\r\n", Total(order));
  if (!Printed(piece)) return;

  piece.Add(order.Media == 0 ? "\t5 1/4 inches diskettes\r\n\r\n" : "\t3 1/2 inches diskettes\r\n\r\n");
  if (!Printed(piece)) return;

  piece.Add("\tORDERED BY:\t%s\r\n", order.Name);
  if (!Printed(piece)) return;

  for (const char* line : order.Address) {
    if (line == nullptr || line[0] == 0) break;
    piece.Add("\t\t\t%s\r\n", line);
    if (!Printed(piece)) return;
  }

  piece.Add("\r\n\tInclude check or money order payable in U.S dollars to:\r\n\r\n");
  piece.Add("\t\t%s\r\n\t\t%s\r\n\t\t%s\f", kPayeeLines[0], kPayeeLines[1], kPayeeLines[2]);
  Printed(piece);
}

}  // namespace ordering
