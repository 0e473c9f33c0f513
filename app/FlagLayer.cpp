/*
 * Flips two map-view layers, each by its own current state, so they can end up opposite.
 */
#include "app/FlagLayer.h"

#include "sdk/ITerrainView.h"

namespace {
// Fills the unused side of SetLayer's pair: the layer to show, then the layer to hide.
constexpr int32_t kNoLayer = 0;
constexpr int32_t kFirstLayer = 1;
constexpr int32_t kFlagsLayer = 2;
}  // namespace

void ToggleFlagLayer(ITerrainView& view, IBitmap* flags) {
  if (view.GetLayerState(kFirstLayer) == kLayerShown)
    view.SetLayer(kNoLayer, kFirstLayer, nullptr);
  else
    view.SetLayer(kFirstLayer, kNoLayer, nullptr);
  if (view.GetLayerState(kFlagsLayer) == kLayerShown)
    view.SetLayer(kNoLayer, kFlagsLayer, nullptr);
  else
    view.SetLayer(kFlagsLayer, kNoLayer, flags);
}
