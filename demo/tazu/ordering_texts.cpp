#include "demo/tazu/ordering_texts.h"

namespace ordering {

const char* const kTitle = "TAZU Function Library  Version 3.0     by The Tazu Software Works";

const char* const kItemNames[3] = {"TAZU Borland Version", "TAZU Microsoft Version", "TAZU Source Code"};

const char* const kOrderingLines[6] = {
    "The TAZU Function Library Demo Package includes a small memory models",
    "libraries for the Microsoft C and Borland Turbo C Compilers.",
    "The complete library, for all memory models and the compiler of your",
    "choice, costs $30.00 ($60.00 with the source code). To order it, print",
    "the order form, or send your name and address with a check or money",
    "order to the address below.",
};

const char* const kVendorLines[3] = {
    "The Tazu Software Works        CompuServe: 00000,0000",
    "P.O. Box 0000",
    "Anytown, ST 00000, U.S.A.",
};

const char* const kClosingLines[5] = {
    "You don't have to pay royalties to use TAZU in your programs!!!",
    "",
    "Every registered user also gets a free copy of YOX, the screen editor",
    "that lets you draw your screens, menus and data-entry forms and then",
    "generates the source code that shows them with the TAZU library.",
};

const char* const kPayeeLines[3] = {
    "The Tazu Software Works",
    "P.O. Box 0000",
    "Anytown, ST 00000, U.S.A.",
};

}  // namespace ordering
