// DOS file names: the 8.3 form, the characters DOS allows, the short
// aliases given to host names that do not fit, and wildcard matching.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tazu::pc {

// A character DOS accepts in a file name.
bool IsDosNameChar(char c);

// The character devices whose names DOS reserves in every directory,
// whatever the extension: CON, AUX and COM1-COM4, PRN and LPT1-LPT3, NUL.
enum class DosDevice : uint8_t { kConsole, kAux, kPrinter, kNul };
// The device a path's last name stands for, if any.
std::optional<DosDevice> DeviceNamed(std::string_view name);

// The DOS name of a host name that already is a valid 8.3 name (any case),
// upper-cased; empty when it needs an alias (also when it is a device's).
std::optional<std::string> FitDosName(std::string_view host);

// A short alias for a host name that does not fit ("LONGFI~1.TXT"): the
// first allowed characters of the name and of its last extension, with the
// smallest ~N not in `taken` (DOS names already given in the directory).
std::string MakeDosAlias(std::string_view host, const std::set<std::string>& taken);

// One path component as DOS reads it: upper case, the name cut to eight
// characters and the extension to three.  Empty when it holds a character
// DOS forbids; wildcards are kept only with allow_wildcards.
std::optional<std::string> NormalizeComponent(std::string_view component, bool allow_wildcards);

// The eleven-character blank-padded form of a name or pattern, '*' filling
// the rest of its field with '?'.
std::string FcbName(std::string_view name);
// Whether an 8.3 name matches a pattern in FCB form ('?' matches anything,
// including the padding).
bool FcbMatch(std::string_view fcb_pattern, std::string_view name);

}  // namespace tazu::pc
