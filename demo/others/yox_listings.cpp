// The source text YOX generates for the two sample screens of the show:
// the menu screen (a MouseMenu over five items) and the form screen (five
// input fields read with Fields, F10 ending the form).  Each fits the 62
// columns and 23 rows the show gives it, from (1, 17).
#include "demo/others/yox_data.h"

namespace yox {

namespace {

constexpr const char* kMenu[] = {
    "#include <tazu.h>",
    "#include <tazukeys.h>",
    "",
    "const char *Title = \"MAIN MENU\";",
    "MenuOpt Items[] = {",
    "  { 8, 34, \"Load File \", 'L'},",
    "  {10, 34, \"Save File \", 'S'},",
    "  {12, 34, \"Print File\", 'P'},",
    "  {14, 34, \"New       \", 'N'},",
    "  {16, 34, \"Exit      \", 'E'},",
    "};",
    "",
    "int Screen1(void)",
    "{",
    "  CursorOff();",
    "  Cls(0x17, 0, 0, 24, 79);",
    "  Box(0x1E, 2, 0, 0, 24, 79);",
    "  Cls(0x0E, 6, 31, 18, 46);",
    "  Box(0x02, 2, 6, 31, 18, 46);",
    "  WriteScreen(0x0A, 6, 34, Title);",
    "  return MouseMenu(0x02, 0x20, 0x0A, 5, Items, 31, 46, 6, 18);",
    "}",
};

constexpr const char* kForm[] = {
    "#include <tazu.h>",
    "",
    "char Name[31], Address[41], City[23], Country[23], Phone[16];",
    "",
    "FieldDef InputFields[] = {",
    "  { 8, 16, \"     Name:\",  8, 27, 30, Name,    CC_LETTER},",
    "  {10, 16, \"  Address:\", 10, 27, 40, Address, CC_ANY},",
    "  {12, 16, \"     City:\", 12, 27, 22, City,    CC_ANY},",
    "  {14, 16, \"  Country:\", 14, 27, 22, Country, CC_ANY},",
    "  {16, 16, \"Telephone:\", 16, 27, 15, Phone,   CC_DIGIT},",
    "  { 0,  0, 0,              0,  0,  0, 0,       0}",
    "};",
    "unsigned ExitKeys[] = {0x4400, 0};     /* F10 */",
    "",
    "int Screen2(void)",
    "{",
    "  Cls(0x17, 0, 0, 24, 79);",
    "  Box(0x1E, 2, 0, 0, 24, 79);",
    "  Cls(0x02, 6, 13, 18, 70);",
    "  Box(0x02, 2, 6, 13, 18, 70);",
    "  return Fields(0x02, 0x30, InputFields, ExitKeys);",
    "}",
};

}  // namespace

const std::span<const char* const> kMenuListing{kMenu};
const std::span<const char* const> kFormListing{kForm};

}  // namespace yox
