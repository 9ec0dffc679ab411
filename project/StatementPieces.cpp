#include "project/StatementPieces.h"

namespace tw {

namespace {

void addPiecesOf(const std::string& line, bool endsLine, std::vector<StatementPiece>& pieces) {
  constexpr std::size_t kLongest = 72;
  std::size_t start = 0;
  while (line.size() - start > kLongest) {
    const std::size_t space = line.rfind(' ', start + kLongest - 1);
    const std::size_t end =
        space == std::string::npos || space < start ? start + kLongest : space + 1;
    pieces.push_back({line.substr(start, end - start), false});
    start = end;
  }
  pieces.push_back({line.substr(start), endsLine});
}

}  // namespace

std::vector<StatementPiece> statementPieces(const std::string& statement) {
  std::vector<StatementPiece> pieces;
  std::size_t start = 0;
  for (std::size_t end = statement.find('\n'); end != std::string::npos;
       end = statement.find('\n', start)) {
    addPiecesOf(statement.substr(start, end - start), true, pieces);
    start = end + 1;
  }
  addPiecesOf(statement.substr(start), false, pieces);
  return pieces;
}

}  // namespace tw
