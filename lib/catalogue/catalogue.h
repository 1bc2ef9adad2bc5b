// The library's catalogue: one row for each function, under its topic,
// with the description the Function Reference shows.  The Function
// Reference lists the topics and their listed rows; the reference document
// describes every row; the package test takes every listed name from C.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tazu::catalogue {

// The topics, in the Function Reference's order.
enum TopicId : int16_t { kDialog, kEms, kXms, kFile, kKeyboard, kMouse, kUi, kVideo, kOther };
inline constexpr int kTopics = 9;

inline constexpr bool kNotListed = false;

// A listed function's description fits the Function Reference's
// description box: at most three lines of 64 characters, '\n' between them.
struct Function {
  const char* Name;  // as the headers declare it
  TopicId Topic;
  const char* Description;
  bool Listed = true;  // kNotListed: in the reference document only
};

struct Topic {
  const char* Name;          // "Dialog functions"
  const char* HelpFormat;    // "%s" takes kHelpText
  const char* const* Names;  // the listed names, ended by a null pointer: a ListWindow's items
  const Function* Rows;      // the listed rows, in the same order
  int16_t Count;             // how many are listed
};

// Every row: topic after topic, each topic's listed functions in the
// Function Reference's order, then the others.  A name listed under two
// topics has a row under each; one that is not listed has one row.
std::span<const Function> Functions();

const Topic& TopicAt(int topic);
// The topics' names, ended by a null pointer: a ScrollWindow's items.
const char* const* TopicNames();

// What every topic's help text says after its own first words.
inline constexpr const char* kHelpText =
    "functions are shown in the right window,\n"
    "Use UP/DOWN arrow keys or mouse to select topic,\n"
    "press TAB to select function.";

// A description on one line: its lines joined with a space.
std::string OneLine(const char* description);

}  // namespace tazu::catalogue
