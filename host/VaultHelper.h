// The helper of the packed file system module: keeps Vault.dll loaded (from the first map
// load until exit) and makes file systems that belong to the caller.
#pragma once

#include <windows.h>

class ILogbook;
class IVault;

class CVaultHelper {
 public:
  constexpr CVaultHelper() = default;
  ~CVaultHelper();
  CVaultHelper(const CVaultHelper&) = delete;
  CVaultHelper& operator=(const CVaultHelper&) = delete;

  // Called by map loading: a file system rooted at rootFolder; the caller releases it. True
  // when *vault was set.
  bool Create(const char* rootFolder, ILogbook* trace, IVault** vault);
  HMODULE Module() const { return m_Module; }

 private:
  HMODULE m_Module = nullptr;
};
