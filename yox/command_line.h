// YOX's command line: its own arguments taken out of the virtual PC's.
//
//   yox [options] [DESIGN]            the designer, opening DESIGN
//   yox --png DESIGN OUT.png [options]   the design's screen as a picture
//   yox --dump DESIGN OUT [options]       its screen-dump array
//   yox --dump-c DESIGN OUT.c [options]   the same as C source
//   yox --source DESIGN [OUT.c] [--main]  the design's program as C source
//   yox --png DESIGN OUT.png --running    the screen as that program shows it
//
// Every option of the virtual PC applies (--adapter, --window, --headless
// --script, --record ...); the three tools take the machine's options
// only.  DESIGN for the designer is a file on drive C: (the current
// directory, or --drive=C:DIR), given from the drive's root in DOS names
// (8 characters, a period and 3), with / or \, or absolute within the
// drive; "A:..." names another drive as it stands.  For the tools DESIGN
// and OUT are files of this machine.  Bad input gets one line and a
// non-zero exit: 2 for the command line, 1 for a design that is missing,
// damaged, for a mode the adapter lacks or that the source generator
// refuses, 74 for an output that cannot be written.
#pragma once

#include <string>
#include <vector>

namespace yox {

class CommandLine {
 public:
  CommandLine(int argc, char** argv);
  // True when nothing is left to run: a tool ran, or the line was refused.
  bool Done() const { return done_; }
  int ExitCode() const { return exit_code_; }
  // The virtual PC's arguments, for tazu::RunProgram.
  int argc() const { return int(args_.size()) - 1; }
  char** argv() { return args_.data(); }
  // The exit code of the designer's run, saying first why it could not
  // open its design, or where the changes went when it was ended from
  // outside.
  int Finish(int code) const;

 private:
  void Refuse(const std::string& line, int code);
  void RunTool(const std::string& tool, const std::string& design, const std::string& out);
  void OpenInDesigner(const std::string& design);

  std::vector<char*> args_;
  std::vector<std::string> machine_;  // the machine's options for a tool
  std::vector<std::string> tool_options_;  // --main, --running
  bool done_ = false;
  int exit_code_ = 0;
};

}  // namespace yox
