// Vault.dll stand-in: the packed file system, here the plain files below its root folder.
#include <windows.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "modules/common/StandIn.h"
#include "sdk/IVault.h"

namespace {

class CVaultFile final : public IVaultFile {
 public:
  explicit CVaultFile(std::vector<char> content) : m_Content(std::move(content)) {}
  uint32_t GetSize() override { return static_cast<uint32_t>(m_Content.size()); }
  const void* GetData() override { return m_Content.data(); }
  void Release() override { delete this; }

 private:
  std::vector<char> m_Content;
};

class CVault final : public IVault {
 public:
  explicit CVault(const char* root) : m_Root(root) {}
  IVaultFile* OpenFile(const char* name) override;
  void Release() override {
    standin::Record("release Vault");
    delete this;
  }

 private:
  std::string m_Root;
};

// Names stay below the root: no drive, no absolute path, no parent step.
bool IsInsideName(const std::string& name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/' || name.find(':') != std::string::npos)
    return false;
  return name.find("..") == std::string::npos;
}

IVaultFile* CVault::OpenFile(const char* name) {
  standin::Record("open Vault %s", standin::Shown(name));
  if (name == nullptr || !IsInsideName(name)) return nullptr;
  const std::string path = m_Root + "\\" + name;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  const DWORD size = GetFileSize(file, nullptr);
  std::vector<char> content(size == INVALID_FILE_SIZE ? 0 : size);
  DWORD read = 0;
  const bool ok = size != INVALID_FILE_SIZE &&
                  (size == 0 || ReadFile(file, content.data(), size, &read, nullptr)) &&
                  read == size;
  CloseHandle(file);
  return ok ? new CVaultFile(std::move(content)) : nullptr;
}

}  // namespace

extern "C" __declspec(dllexport) int32_t CreateVault(int32_t version, const char* rootFolder,
                                                     int32_t, ILogbook*, IVault** out, int32_t) {
  standin::Record("create Vault %d %s", version, standin::Shown(rootFolder));
  if (out == nullptr || rootFolder == nullptr) return 0;
  *out = new CVault(rootFolder);
  return 1;
}

static_assert(std::is_same<decltype(&CreateVault), CreateVaultFn>::value,
              "the export keeps its signature");
