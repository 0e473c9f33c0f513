#include "shell/DisplayMode.h"

CDisplayMode& CDisplayMode::Instance() {
  static CDisplayMode mode;
  return mode;
}
