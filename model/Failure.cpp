#include "model/Failure.h"

namespace tw {

void failListIndex(long long index) {
  throw Failure("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace tw
