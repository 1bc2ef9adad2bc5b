// What the three file selection boxes share: a Fields2 form of the path
// field, the list, LOAD and CANCEL, with the check functions that read
// directories, enter them, go up and choose a file.
#pragma once

#include <cstdint>
#include <string>

#include "tazu/dialog.h"
#include "tazu/files.h"

namespace tazu::files {

// How one kind of box differs from the others, apart from its listing.
struct BoxStyle {
  bool columns;            // a ListWindow across the box, else a ScrollWindow
  bool arrows_move;        // Up and Down move between the fields as Shift-Tab and Tab do
  bool buttons_from_left;  // the offsets place the captions' first characters from the left
  bool stay_zero;          // after entering a directory answer 0, and 10 to the path on failure
  FBPrompts defaults;
};

// The rectangle, colours and path of a record, and where the list goes.
struct BoxPlace {
  int16_t color, sel;
  int16_t bar;  // the list's scroll bars
  int16_t top, left, bottom, right;
  int16_t list_bottom, list_right;
  int16_t load_row, cancel_row;
  char* path;
};

// One list entry as a box reads it.
struct BoxEntry {
  bool dir = false;
  bool parent = false;
  std::string name;  // as it goes into the path
};

class FileBoxForm {
 public:
  explicit FileBoxForm(const BoxStyle& style);
  virtual ~FileBoxForm();
  FileBoxForm(const FileBoxForm&) = delete;
  FileBoxForm& operator=(const FileBoxForm&) = delete;

  void SetPrompts(const FBPrompts* prompts);
  // The four elements anew, the list on the entry table.
  void ResetElements(const uint16_t* exit_keys);
  // Lays the form out on place, draws the box and reads the directory.
  void Draw(const BoxPlace& place);
  bool Drawn() const { return drawn_; }
  // 0 a file was chosen, -1 cancelled.
  int16_t Run();

  // Whether info is this form's.
  bool Owns(const F2Info* info) const { return info == &info_; }
  // The check functions of the fields.
  int16_t PathCheck(F2Info& info);
  int16_t ListCheck(F2Info& info);
  int16_t LoadCheck(F2Info& info);
  int16_t CancelCheck(F2Info& info);

 protected:
  // The listing: reads the entries of path, 0 when there is one, else the
  // search result; the table they are in; what one of them is.
  virtual int16_t ReadEntries(const char* path) = 0;
  virtual const char* const* Entries() const = 0;
  virtual BoxEntry Entry(const char* text) const = 0;
  // FileBox3: its labels, and the drive fields after a reading.
  virtual void DrawExtras(const BoxPlace&) {}
  virtual void AfterRead(int16_t) {}

  const BoxPlace& place() const { return place_; }

 private:
  int16_t ReadDirectory();
  void ShowList();
  int16_t ListSend(int16_t msg);
  int16_t ListTop() const;
  int16_t ListLeft() const;
  uint16_t Current() const;
  int16_t Choose(F2Info& info);
  int16_t PressElsewhere(F2Info& info);
  void ShowButtons(bool load_active);
  void LayOut();
  void PlaceButton(MBData& mb, const char* caption, int16_t row, uint8_t offset);
  bool Store(const std::string& text);

  BoxStyle style_;
  FBPrompts prompts_;
  BoxPlace place_{};
  LEData path_field_{};
  SWData sw_{};
  LWData lw_{};
  MBData load_{}, cancel_{};
  F2Field fields_[5]{};
  F2Info info_{};
  bool unusable_ = false;  // the last reading failed: the list and LOAD are out of reach
  bool drawn_ = false;
};

}  // namespace tazu::files
