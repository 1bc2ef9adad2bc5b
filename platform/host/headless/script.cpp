#include "headless/script.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <string_view>

#include "display.h"
#include "headless/screen_text.h"
#include "headless/script_commands.h"
#include "headless/script_tokens.h"

namespace tazu::host {

namespace {

using script::FindCommand;
using script::Shown;
using script::Tokenize;
using script::CommandSpec;

// What the includes of one script share: the text of each file, read
// once however often it is included, and what is left of kMaxScriptBytes
// for the included text, counted each time it is included.
struct Includes {
  size_t budget;
  std::map<std::string, std::string> files;
};

bool ParseLines(const std::string& source, const std::string& path, int depth, Includes& includes,
                std::vector<ScriptCommand>* out, std::string* error);

// The file an include names, relative to the including script's folder.
std::string IncludedPath(const std::string& from, const std::string& file) {
  if (file.starts_with('/') || from.empty() || from == "-") return file;
  const size_t slash = from.rfind('/');
  return slash == std::string::npos ? file : from.substr(0, slash + 1) + file;
}

bool Include(const ScriptCommand& c, const std::string& path, int depth, Includes& includes,
             std::vector<ScriptCommand>* out, std::string* why) {
  if (c.args.size() != 1) {
    *why = "wrong number of arguments for include";
    return false;
  }
  if (depth >= kMaxIncludeDepth) {
    *why = "includes nested more than " + std::to_string(kMaxIncludeDepth) + " deep";
    return false;
  }
  const std::string file = IncludedPath(path, c.args[0].text);
  auto [read, first] = includes.files.try_emplace(file);
  const std::string& source = read->second;
  if (first && !ReadScript(file, &read->second, why, true)) {
    includes.files.erase(read);
    // The reason names the file in full; here it is shown as script text is.
    if (const size_t at = why->find(file); at != std::string::npos) why->replace(at, file.size(), Shown(file));
    return false;
  }
  if (source.size() > includes.budget) {
    *why = "with " + Shown(file) + " the script and what it includes are longer than " +
           std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MB";
    return false;
  }
  includes.budget -= source.size();
  std::string error;
  if (!ParseLines(source, file, depth + 1, includes, out, &error)) {
    *why = "in " + Shown(file) + ":" + error;
    return false;
  }
  return true;
}

bool ParseLines(const std::string& source, const std::string& path, int depth, Includes& includes,
                std::vector<ScriptCommand>* out, std::string* error) {
  std::string_view rest = source;
  int number = 0;
  while (!rest.empty()) {
    ++number;
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.size() > kMaxScriptLine) {
      *error = std::to_string(number) + ": the line is longer than " + std::to_string(kMaxScriptLine) +
               " bytes: " + Shown(line);
      return false;
    }
    std::vector<ScriptArg> tokens;
    std::string why;
    if (!Tokenize(line, &tokens, &why)) {
      *error = std::to_string(number) + ": " + why;
      return false;
    }
    if (tokens.empty()) continue;
    ScriptCommand c;
    c.line = number;
    if (depth > 0) c.file = path;
    c.name = tokens[0].text;
    c.args.assign(tokens.begin() + 1, tokens.end());
    if (!tokens[0].quoted && c.name == "include") {
      if (!Include(c, path, depth, includes, out, &why)) {
        *error = std::to_string(number) + ": " + why;
        return false;
      }
      continue;
    }
    const CommandSpec* spec = tokens[0].quoted ? nullptr : FindCommand(c.name);
    if (!spec) {
      *error = std::to_string(number) + ": unknown command '" + Shown(c.name) + "'";
      return false;
    }
    if (c.args.size() < spec->min_args || c.args.size() > spec->max_args) {
      *error = std::to_string(number) + ": wrong number of arguments for " + c.name;
      return false;
    }
    if (!spec->check(c, &why)) {
      *error = std::to_string(number) + ": " + why;
      return false;
    }
    out->push_back(std::move(c));
  }
  return true;
}

}  // namespace

bool ParseScript(const std::string& source, std::vector<ScriptCommand>* out, std::string* error,
                 const std::string& path) {
  Includes includes{kMaxScriptBytes - std::min(source.size(), kMaxScriptBytes), {}};
  return ParseLines(source, path, 0, includes, out, error);
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string name, std::ostream& out,
                           std::ostream& err)
    : commands_(std::move(commands)), name_(std::move(name)), out_(out), err_(err) {}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
  err_ << (c.file.empty() ? name_ : c.file) << ":" << c.line << ": " << c.name << ": " << message << "\n";
  err_ << "The screen at that moment:\n" << ScreenText(pc::CurrentDisplay());
  err_.flush();
  throw StopProgram(1, message);
}

void ScriptRunner::OnWait(VirtualHost& host, uint64_t deadline) {
  while (pc_ < commands_.size()) {
    const ScriptCommand& c = commands_[pc_];
    Context cx{*this, &host, deadline, c};
    Step step = FindCommand(c.name)->run(cx);
    if (step == Step::kPending) return;
    ++pc_;
    state_ = 0;
    started_ = false;
    text_.clear();
    if (step == Step::kYield) return;
  }
  throw StopProgram(0, "the script has ended");
}

int ScriptRunner::Finish(int exit_code) {
  try {
    while (pc_ < commands_.size()) {
      const ScriptCommand& c = commands_[pc_];
      Context cx{*this, nullptr, 0, c};
      FindCommand(c.name)->run(cx);
      ++pc_;
      state_ = 0;
      started_ = false;
      text_.clear();
    }
  } catch (const StopProgram& stop) {
    return stop.exit_code;
  }
  return exit_code;
}

}  // namespace tazu::host
