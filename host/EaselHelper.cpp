/*
 * Makes canvases and bitmaps through one shared m_Module handle, which the destructor frees, so
 * objects made here must be released before the helper goes.
 */
#include "host/EaselHelper.h"

#include "host/ModuleCall.h"
#include "host/ModuleTable.h"

CEaselHelper::~CEaselHelper() {
  if (m_Module != nullptr) FreeLibrary(m_Module);
}

bool CEaselHelper::CreateCanvas(ILogbook* trace, ICanvas** canvas) {
  modules::EaselCanvas::Slots made{};
  const bool ok = CallModuleFactory<modules::EaselCanvas>(m_Module, made, nullptr, trace);
  // Written on failure too: made starts zeroed, so an unfilled slot gives null.
  if (canvas != nullptr) *canvas = std::get<0>(made);
  return ok;
}

bool CEaselHelper::CreateBitmap(IBitmap** bitmap) {
  modules::EaselBitmap::Slots made{};
  const bool ok = CallModuleFactory<modules::EaselBitmap>(m_Module, made, nullptr);
  if (bitmap != nullptr) *bitmap = std::get<0>(made);
  return ok;
}
