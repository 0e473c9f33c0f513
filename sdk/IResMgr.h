// The resource manager of Depot.dll and its structured-script tree.
//
// A script is a tree of named nodes; each node has keyed values (texts, integers, integer
// lists) and ordered children. The children of a node form a list: the root's child list i is
// root->Item(i), walked with its own Count() and Item(). The root's first child list is
// root->Item(0). The grammar of .scp and .res files is documented in docs/scripts.md.
#pragma once

#include <cstdint>

class ILogbook;

class ResScriptNode {
 public:
  // The node's name as written in the script; "" for the root. Owned by the tree.
  virtual const char* GetName() = 0;
  // Number of children.
  virtual int32_t Count() = 0;
  // Child at index in script order, or null when index is outside 0..Count()-1.
  virtual ResScriptNode* Item(int32_t index) = 0;
  // Text of key (a quoted text, or a single bare word or number as written); null when the
  // key is missing or holds a list. Owned by the tree.
  virtual const char* GetText(const char* key) = 0;
  // Stores key's integer in *destination, or defaultValue when the key is missing or does not
  // hold exactly one integer; false in that case. destination may not be null.
  virtual bool GetInt(const char* key, int32_t* destination, int32_t defaultValue) = 0;
  // Stores the first min(count, n) integers of key's list of n integers; false (nothing stored)
  // when the key is missing, holds a non-integer, or destination is null.
  virtual bool GetInts(const char* key, int32_t* destination, int32_t count) = 0;
  // Called once by whoever got the root from LoadScript: frees the whole tree. On any other
  // node it does nothing.
  virtual void Release() = 0;

 protected:
  ~ResScriptNode() = default;
};

class IResMgr {
 public:
  // Reads a structured script: .scp as plain text with key null, .res scrambled with key (a
  // NUL-terminated text). flags is reserved, 0. Returns the root, owned by the caller (release
  // it with its Release), or null when the file is missing, unreadable or malformed; the
  // reason (file, line, column) goes to the trace service.
  virtual ResScriptNode* LoadScript(const char* path, int32_t flags, const char* key) = 0;
  // Called once by the owner (Game's module helper); the object is gone afterwards.
  virtual void Release() = 0;

 protected:
  ~IResMgr() = default;
};

// Export of Depot.dll: CreateDepot(5, trace service, out resource manager) -> non-zero on success.
using CreateDepotFn = int (*)(int32_t version, ILogbook* trace, IResMgr** out);
constexpr int32_t kDepotVersion = 5;
