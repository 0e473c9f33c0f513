// The packed file system of the Vault module, rooted at one folder, and its file objects.
#pragma once

#include <cstdint>

class ILogbook;

class IVaultFile {
 public:
  // Size of the file's content in bytes.
  virtual uint32_t GetSize() = 0;
  // The content (GetSize() bytes), owned by the file object.
  virtual const void* GetData() = 0;
  // Called once by whoever opened the file; the object is gone afterwards.
  virtual void Release() = 0;

 protected:
  ~IVaultFile() = default;
};

class IVault {
 public:
  // Opens name (relative to the root) and reads it whole; null when it cannot be read.
  virtual IVaultFile* OpenFile(const char* name) = 0;
  // Called once by the creator; file objects already opened stay valid.
  virtual void Release() = 0;

 protected:
  ~IVault() = default;
};

// Export of Vault.dll: CreateVault(1, root folder, 0, trace service, out file system, 0) ->
// nonzero on success; the caller owns the file system.
using CreateVaultFn = int32_t (*)(int32_t version, const char* rootFolder, int32_t reserved,
                                  ILogbook* trace, IVault** out, int32_t reserved2);
