#include "runner.h"

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "audio/sound_output.h"
#include "headless/script.h"
#include "headless/virtual_host.h"
#include "machine_face.h"
#include "program_name.h"
#include "record/cast_recorder.h"
#include "run_end.h"
#include "stop_signals.h"
#ifdef __EMSCRIPTEN__
#include "browser/browser_host.h"
#else
#include "terminal/terminal.h"
#include "window/window_host.h"
#endif

namespace tazu::host {
namespace {

constexpr int kUsageError = 2;
constexpr int kInternalError = 70;
constexpr int kWriteFailed = 74;  // the WAV, the cast file or the standard output could not be written

std::ostream& Complain() { return std::cerr << ProgramName() << ": "; }
// The same line, to be said later.
std::string Complaint(const std::string& text) { return ProgramName() + ": " + text + "\n"; }

struct CommandLine {
  pc::MachineOptions machine;
  bool headless = false;
  bool window = false;   // in a window of its own instead of the terminal
  std::string script;  // a path, or "-" for standard input
  std::string record;  // an asciicast file to write, or empty
};

// The recording asked for, if any: null when there is none, or it cannot be
// opened, or it is a file the run reads or writes otherwise (then false,
// with the complaint made).  It is emptied only once the run starts.
bool OpenRecording(const CommandLine& cl, bool wall_clock, std::unique_ptr<CastRecorder>* cast) {
  if (cl.record.empty()) return true;
  std::string error;
  *cast = CastRecorder::Open(cl.record, wall_clock, &error);
  if (!*cast) {
    Complain() << error << "\n";
    return false;
  }
  const struct {
    const char* what;
    std::string path;
  } others[] = {{"the script", cl.script == "-" ? "" : cl.script},
                {"the printer's spool", cl.machine.printer},
                {"the sound recording", cl.machine.sound == pc::SoundMode::kWav ? cl.machine.sound_file : ""}};
  for (const auto& other : others) {
    if (other.path.empty() || !(*cast)->IsFile(other.path)) continue;
    Complain() << "--record=" << cl.record << " is " << other.what << " (" << other.path
               << "): record to another file\n";
    cast->reset();
    return false;
  }
  return true;
}

// Headless, a stop signal ends the program at its next wait.
class HeadlessStopSignals {
 public:
  HeadlessStopSignals() { CatchStopSignals(); }
  ~HeadlessStopSignals() { ReleaseStopSignals(); }
  HeadlessStopSignals(const HeadlessStopSignals&) = delete;
  HeadlessStopSignals& operator=(const HeadlessStopSignals&) = delete;
};

void PrintHelp() {
  std::cout << "usage: " << ProgramName() << " [options]\n"
            << "  --headless --script FILE   run in virtual time, driven by a script (- = standard input)\n"
            << "  --window                   run in a window of its own, drawn as the adapter shows it\n"
            << "  --record=FILE.cast         record the screen as an asciicast (play it with asciinema play)\n";
  for (const std::string& line : pc::MachineOptionHelp()) std::cout << "  " << line << "\n";
}

bool Parse(int argc, char** argv, CommandLine* cl, int* exit_code) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      *exit_code = 0;
      return false;
    }
    if (arg == "--headless") {
      cl->headless = true;
    } else if (arg == "--window") {
      cl->window = true;
    } else if (arg == "--script") {
      if (i + 1 == argc) {
        Complain() << "--script needs a value: a script file, or - for standard input\n";
        *exit_code = kUsageError;
        return false;
      }
      cl->script = argv[++i];
    } else if (arg.rfind("--script=", 0) == 0) {
      cl->script = arg.substr(9);
      if (cl->script.empty()) {
        Complain() << "--script= needs a value: a script file, or - for standard input\n";
        *exit_code = kUsageError;
        return false;
      }
    } else if (arg == "--record" || arg.rfind("--record=", 0) == 0) {
      if (arg.size() <= 9) {
        Complain() << "--record needs a file: --record=FILE.cast\n";
        *exit_code = kUsageError;
        return false;
      }
      cl->record = arg.substr(9);
    } else {
      std::string error = pc::ParseMachineOption(arg, cl->machine);
      if (!error.empty()) {
#ifdef __EMSCRIPTEN__
        // The page's options come from its address: one that is not taken
        // is named on the page and the default stays.
        Complain() << error << "; the default is used\n";
        continue;
#endif
        Complain() << error << "\n(--help lists the options)\n";
        *exit_code = kUsageError;
        return false;
      }
    }
  }
  if (!cl->script.empty() && !cl->headless) {
    Complain() << "--script needs --headless\n";
    *exit_code = kUsageError;
    return false;
  }
  if (cl->headless && cl->window) {
    Complain() << "--window and --headless exclude each other\n";
    *exit_code = kUsageError;
    return false;
  }
  if (cl->headless && cl->script.empty()) {
    Complain() << "--headless needs --script FILE (or --script - for standard input)\n";
    *exit_code = kUsageError;
    return false;
  }
  return true;
}

// One run of the machine on its host: booted (through the screen's
// recording, if there is one) with its sound started, and torn down once,
// whichever way the run goes: the sound stopped, the machine shut down,
// the host given back, and then what there is to say said on standard
// error, so that nothing garbles the screen.  The run's finishing tears it
// down; on the error paths the guard's end does.
class MachineRun {
 public:
  // give_back: what gives the host back (the terminal's modes), if anything.
  MachineRun(pc::Host& host, std::function<void()> give_back) : host_(host), give_back_(std::move(give_back)) {}
  ~MachineRun() { TearDown(); }
  MachineRun(const MachineRun&) = delete;
  MachineRun& operator=(const MachineRun&) = delete;

  // Boots the machine and starts the sound; `real_time`: on the wall clock.
  // False, with the complaint noted, when the sound cannot start.
  bool Start(const CommandLine& cl, std::unique_ptr<CastRecorder> cast, bool real_time) {
    if (cast) recording_ = std::make_unique<RecordingHost>(host_, std::move(cast));
    pc::Boot(cl.machine, recording_ ? static_cast<pc::Host*>(recording_.get()) : &host_);
    std::string error;
    sound_ = SoundOutput::Start(cl.machine, host_, real_time, &error);
    if (!sound_) {
      Say(Complaint(error));
      return false;
    }
    if (recording_) recording_->Start();
    return true;
  }

  // Finishes the sound's recording and the screen's: a file that could not
  // be written fails a run that had succeeded.
  int Finish(int code) {
    std::string sound_error, recording_error;
    if (!sound_->Finish(&sound_error)) code = WriteFailed(code, sound_error);
    if (recording_ && !recording_->Close(&recording_error)) code = WriteFailed(code, recording_error);
    return code;
  }

  // A write that failed fails a run that had succeeded.
  int WriteFailed(int code, const std::string& why) {
    Say(Complaint(why));
    return code == 0 ? kWriteFailed : code;
  }

  // Said on standard error once the host is given back.
  void Say(const std::string& text) { message_ += text; }

  void TearDown() {
    if (torn_down_) return;
    torn_down_ = true;
    sound_.reset();
    pc::Shutdown();
    if (give_back_) give_back_();
    std::cerr << message_;
  }

 private:
  pc::Host& host_;
  std::function<void()> give_back_;
  std::unique_ptr<RecordingHost> recording_;
  std::unique_ptr<SoundOutput> sound_;
  std::string message_;
  bool torn_down_ = false;
};

// The script's output on standard output (a closed pipe).
int FinishOutput(int code, MachineRun& run) {
  if (std::cout.flush()) return code;
  return run.WriteFailed(code, "could not write the standard output");
}

// The code of a stop by the host; a program that waits for input that
// never comes is told why.
int StopCode(const StopProgram& stop) {
  if (stop.exit_code == 3) Complain() << stop.what() << "\n";
  return stop.exit_code;
}

// Runs the program and finishes the run, whichever way the program ends:
// it returns, DOS ends it (ProgramEnd), or the headless host stops it (the
// script's end, a failed check, a stop signal).
int RunToTheEnd(ProgramEntry entry, bool in_place, MachineRun& run, RunEnd& run_end) {
  // Nothing unwinds a C program: an exception that would is a crash (on a
  // terminal, the crash handler puts the terminal back).
  if (in_place) return run_end.Finished(entry(), false);
  int code;
  try {
    code = entry();
  } catch (const pc::ProgramEnd& end) {
    code = end.exit_code;
  } catch (const StopProgram& stop) {
    return run_end.Finished(StopCode(stop), true);
  } catch (const std::exception& e) {
    run.Say(Complaint(std::string("internal error: ") + e.what()));
    return kInternalError;
  }
  return run_end.Finished(code, false);
}

int RunHeadless(const CommandLine& cl, ProgramEntry entry, bool in_place) {
  std::string source;
  std::string name = cl.script;
  std::string error;
  if (cl.script == "-") name = "stdin";
  if (!cl.script.empty() && !ReadScript(cl.script, &source, &error)) {
    Complain() << error << "\n";
    return kUsageError;
  }
  std::vector<ScriptCommand> commands;
  if (!ParseScript(source, &commands, &error, cl.script)) {
    std::cerr << name << ":" << error << "\n";
    return kUsageError;
  }
  std::unique_ptr<CastRecorder> cast;
  if (!OpenRecording(cl, false, &cast)) return kUsageError;
  ScriptRunner runner(std::move(commands), name, std::cout, std::cerr);
  VirtualHost host;
  HeadlessStopSignals stop_signals;
  MachineRun run(host, nullptr);
  // After the program, the script's own end (its checks past the program's
  // end), unless the host stopped it; then the sound, the recording, the
  // output.
  RunEnd run_end(
      [&](int code, bool stopped) {
        code = run.Finish(stopped ? code : runner.Finish(code));
        code = FinishOutput(code, run);
        run.TearDown();
        return code;
      },
      in_place);
  host.SetWaitHandler([&runner, &run_end](VirtualHost& h, uint64_t deadline) {
    try {
      if (int sig = StopSignal()) throw StopProgram(128 + sig, "ended by a signal");
      runner.OnWait(h, deadline);
    } catch (const StopProgram& stop) {
      if (!run_end.InPlace()) throw;
      run_end.EndHere(StopCode(stop), true);
    }
  });
  if (!run.Start(cl, std::move(cast), false)) return kUsageError;
  return RunToTheEnd(entry, in_place, run, run_end);
}

// The program on a host of the real clock: this terminal or a window.
// The host is given back (Restore) before anything is said on standard
// error, so that nothing garbles the screen.
template <typename RealHost>
int RunOnRealHost(const CommandLine& cl, ProgramEntry entry, bool in_place) {
  std::string error;
  std::unique_ptr<CastRecorder> cast;
  if (!OpenRecording(cl, true, &cast)) return kUsageError;
  std::unique_ptr<RealHost> host = RealHost::Open(&error);
  if (!host) {
    Complain() << error << "\n";
    return kUsageError;
  }
  MachineRun run(*host, [&host] { host->Restore(); });
  // The sound is opened while standard error is captured: what the audio
  // library says about missing devices must not garble the screen.
  if (!run.Start(cl, std::move(cast), true)) return kUsageError;
  RunEnd run_end(
      [&](int code, bool) {
        host->Present();
        code = run.Finish(code);
        run.TearDown();
        return code;
      },
      in_place);
  return RunToTheEnd(entry, in_place, run, run_end);
}

}  // namespace

int RunProgram(int argc, char** argv, ProgramEntry entry, Frames frames) {
  if (argc > 0) SetProgramName(argv[0]);
  CommandLine cl;
  int exit_code = 0;
  if (!Parse(argc, argv, &cl, &exit_code)) return exit_code;
  WriteSignalsIgnored write_signals;
  bool in_place = frames == Frames::kC;
  if (cl.headless) return RunHeadless(cl, entry, in_place);
#ifdef __EMSCRIPTEN__
  int code = RunOnRealHost<BrowserHost>(cl, entry, in_place);
  PageEnded(code);
  return code;
#else
  return cl.window ? RunOnRealHost<WindowHost>(cl, entry, in_place)
                   : RunOnRealHost<TerminalHost>(cl, entry, in_place);
#endif
}

}  // namespace tazu::host
