// The process entry: YOX runs on the virtual PC, on this terminal, in a
// window or headless, as the demonstration does; its own arguments (the
// design, the tools) are taken out of the machine's first.
#include "command_line.h"
#include "tazupc.h"
#include "yox_main.h"

int main(int argc, char** argv) {
  yox::CommandLine cl(argc, argv);
  if (cl.Done()) return cl.ExitCode();
  return cl.Finish(tazu::RunProgram(cl.argc(), cl.argv(), YoxMain));
}
