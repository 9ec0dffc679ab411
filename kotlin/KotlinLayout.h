#pragma once

#include <string>
#include <vector>

#include "emit/Lines.h"

namespace tw {

// How the Kotlin files lay their lines out: within 100 columns where the names allow, wrapped as
// the official Kotlin coding conventions wrap calls and signatures.

// `function(arguments)` on one line, as an argument of a call that may wrap in its turn.
std::string callText(const std::string& function, const std::vector<std::string>& arguments);

// A call or a declaration, `head(arguments)tail`, written on one line where it keeps within 100
// columns; otherwise "head(" ends the line, each argument takes a line of its own four spaces
// deeper, and ")tail" closes it.
void addCall(Lines& lines, const std::string& indent, const std::string& head,
             const std::vector<std::string>& arguments, const std::string& tail);

// A function whose body is the call `head(arguments)`: on one line where it fits; otherwise the
// body whole on the next line, four spaces deeper, where it fits there; otherwise with "head("
// still on the signature's line where that fits, the arguments wrapped as addCall wraps them;
// otherwise the body on the next line as a call that wraps in its turn.
void addExpressionFunction(Lines& lines, const std::string& indent, const std::string& signature,
                           const std::string& head, const std::vector<std::string>& arguments,
                           const std::string& tail = "");

// The lines as a Kotlin file holds them, each ended by LF.
std::string kotlinText(const Lines& lines);

}  // namespace tw
