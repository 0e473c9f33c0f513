// Vault.dll stand-in: the packed file system, here the plain files below its root folder.
#include <windows.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "modules/common/StandIn.h"
#include "platform/WholeFile.h"
#include "sdk/IVault.h"

namespace {

// Holds the whole file in memory, apart from the vault that opened it, so it may outlive that
// vault. The pointer from GetData is good until Release; for an empty file it may be null, so go
// by GetSize.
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
  // Two dots are refused anywhere, not only as a whole path step: "a..b" is turned away along with
  // "a\..\b".
  return name.find("..") == std::string::npos;
}

IVaultFile* CVault::OpenFile(const char* name) {
  standin::Record("open Vault %s", standin::Shown(name));
  if (name == nullptr || !IsInsideName(name)) return nullptr;
  const std::string path = m_Root + "\\" + name;
  // Sharing only reads makes the open fail while another handle has the file open for writing.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  // A file too large to hold is refused like an unreadable one; an empty file opens empty.
  LARGE_INTEGER size{};
  // At the default limit of 256 MB an accepted size fits the DWORD below, so a single ReadFile can
  // cover it.
  bool ok = GetFileSizeEx(file, &size) && static_cast<uint64_t>(size.QuadPart) <= kWholeFileLimit;
  std::vector<char> content;
  if (ok && size.QuadPart > 0) {
    const DWORD bytes = static_cast<DWORD>(size.QuadPart);
    content.resize(bytes);
    DWORD read = 0;
    // A short read counts as failure; otherwise the caller would get a file whose tail is the
    // zeros left by resize.
    ok = ReadFile(file, content.data(), bytes, &read, nullptr) && read == bytes;
  }
  CloseHandle(file);
  return ok ? new CVaultFile(std::move(content)) : nullptr;
}

}  // namespace

extern "C" __declspec(dllexport) int32_t CreateVault(int32_t version, const char* rootFolder,
                                                     int32_t, ILogbook*, IVault** out, int32_t) {
  standin::Record("create Vault %d %s", version, standin::Shown(rootFolder));
  // On failure *out stays as it was. The version is recorded but chooses nothing here.
  if (out == nullptr || rootFolder == nullptr) return 0;
  *out = new CVault(rootFolder);
  return 1;
}

static_assert(std::is_same<decltype(&CreateVault), CreateVaultFn>::value,
              "the export keeps its signature");
