/*
 * Gets file systems from the module's factory and frees the library when the helper is destroyed.
 */
#include "host/VaultHelper.h"

#include "host/ModuleCall.h"
#include "host/ModuleTable.h"

CVaultHelper::~CVaultHelper() {
  if (m_Module != nullptr) FreeLibrary(m_Module);
}

bool CVaultHelper::Create(const char* rootFolder, ILogbook* trace, IVault** vault) {
  modules::Vault::Slots made{};
  const bool ok = CallModuleFactory<modules::Vault>(m_Module, made, nullptr, rootFolder, trace);
  // Written on failure too, so the caller's former pointer is overwritten.
  if (vault != nullptr) *vault = std::get<0>(made);
  return ok;
}
