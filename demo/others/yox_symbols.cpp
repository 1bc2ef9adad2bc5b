// The designer's three symbol groups, in letter order.  Group I's upper row
// ends with D4 (the last of the four single-double corners D5 B8 BE D4), so
// that both of its rows have one symbol for each of the 26 letters.
#include "demo/others/yox_data.h"

namespace yox {

namespace {

// Lines and blocks.
constexpr char kUpperI[] =
    "\xB3\xC4\xDA\xBF\xD9\xC0\xC3\xB4\xC2\xC1\xC5\xBA\xCD"
    "\xC9\xBB\xBC\xC8\xCC\xB9\xCB\xCA\xCE\xD5\xB8\xBE\xD4";
constexpr char kLowerI[] =
    "\xC6\xB5\xD2\xD0\xD7\xD6\xB7\xBD\xD3\xC7\xB6\xD1\xCF"
    "\xD8\xB0\xB1\xB2\xDB\xDC\xDD\xDE\xDF\x10\x11\x16\x20";

// Accented letters and currency.
constexpr char kUpperII[] =
    "\x7F\x84\x80\x85\x8A\x86\x89\x8D\x8B\x8E\x8F\x90\x91"
    "\xA5\x92\x94\x95\x97\x98\x99\x81\x9A\x9B\x9C\x9D\x9E";
constexpr char kLowerII[] =
    "\xA0\x9F\x87\xA6\x82\xA7\xA8\xA9\xA1\xAA\xAB\xAC\xAD"
    "\xA4\xA2\x83\x88\x8C\x93\x96\xA3\xAE\xAF\x20\x20\x20";

// Greek, mathematics and the glyphs of control codes.
constexpr char kUpperIII[] =
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC"
    "\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9";
constexpr char kLowerIII[] =
    "\xFA\xFB\xFC\xFD\xFE\x01\x02\x03\x04\x05\x06\x0E\x0F"
    "\x10\x13\x14\x15\x17\x18\x19\x1A\x1B\x1C\x1D\x20\x20";

// One symbol under each letter.
static_assert(sizeof kUpperI == 27 && sizeof kLowerI == 27);
static_assert(sizeof kUpperII == 27 && sizeof kLowerII == 27);
static_assert(sizeof kUpperIII == 27 && sizeof kLowerIII == 27);

}  // namespace

const SymbolGroup kSymbolGroups[3] = {
    {"Symbol Group I", kUpperI, kLowerI},
    {"Symbol Group II", kUpperII, kLowerII},
    {"Symbol Group III", kUpperIII, kLowerIII},
};

}  // namespace yox
