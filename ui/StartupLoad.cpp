/*
 * A worker thread fills iconRenditions_, which is handed over only after the join.
 */
#include "ui/StartupLoad.h"

#include "ui/Application.h"

#include <fontconfig/fontconfig.h>

namespace tw {

// iconRenditions_ is declared before loading_, so it exists before the thread writes to it.
StartupLoad::StartupLoad()
    : loading_([this] {
        FcInit();
        iconRenditions_ = windowIconRenditions();
      }) {}

StartupLoad::~StartupLoad() {
  if (loading_.joinable())
    loading_.join();
}

std::vector<QImage> StartupLoad::takeWindowIcon() {
  if (loading_.joinable())
    loading_.join();
  return std::move(iconRenditions_);
}

}  // namespace tw
