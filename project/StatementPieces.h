#pragma once

#include <string>
#include <vector>

namespace tw {

// One piece of a statement as a written file holds it: short enough for a string literal of its
// own on one line.
struct StatementPiece {
  std::string text;       // without the line break that ends it
  bool endsLine = false;  // the statement's own text goes on in a new line after it
};

// The statement in pieces, one or more per line of its text, each line split after a space, so
// that the pieces joined (with their line breaks) are the statement again and it reads as
// written.
std::vector<StatementPiece> statementPieces(const std::string& statement);

}  // namespace tw
