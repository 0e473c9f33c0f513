// The helper of one feature module, written once over the module's traits (see ModuleCall.h
// and ModuleTable.h): owns the module's library and the interfaces its factory hands out from
// Create until Close, and again releases what it still holds when destroyed at exit.
#pragma once

#include <windows.h>

#include <cstddef>
#include <tuple>

#include "host/ModuleCall.h"

// The error text exists only in helpers of the error-text family.
template <bool kHasErrorText>
class ModuleErrorText {
 protected:
  char* ErrorBuffer() { return nullptr; }
};

template <>
class ModuleErrorText<true> {
 public:
  // The last failure text of Create, at most 127 characters; empty before the first failure.
  const char* ErrorText() const { return m_ErrorText; }

 protected:
  char* ErrorBuffer() { return m_ErrorText; }

 private:
  char m_ErrorText[kModuleErrorTextSize] = {};
};

template <class Traits>
class CModuleHelper : public ModuleErrorText<Traits::kRow.family == ReportFamily::kErrorText> {
 public:
  using Slots = typename Traits::Slots;

  constexpr CModuleHelper() = default;
  ~CModuleHelper() {
    Close();
    if constexpr (Traits::kRow.unload == UnloadPolicy::kAtExit) Unload();
  }
  CModuleHelper(const CModuleHelper&) = delete;
  CModuleHelper& operator=(const CModuleHelper&) = delete;

  // Called by the registry or the game application with the module's variable arguments (the
  // fixed ones are in the traits). True when the module is loaded and every interface is set.
  template <class... Args>
  bool Create(Args... args) {
    constexpr StartPolicy start = Traits::kRow.start;
    if constexpr (start == StartPolicy::kClosesFirst) Close();
    if constexpr (start == StartPolicy::kReuses) {
      if (module_call::AllSet(m_Slots)) return true;
    }
    if constexpr (start == StartPolicy::kFailsWhenLoaded) {
      if (m_Module != nullptr) return false;
    }
    if constexpr (start == StartPolicy::kLoadsAgain) {
      // The handle is not kept (the library is never freed); an earlier interface still held
      // is ended so that it does not leak.
      Close();
      HMODULE unkept = nullptr;
      return CallModuleFactory<Traits>(unkept, m_Slots, this->ErrorBuffer(), args...);
    } else {
      return CallModuleFactory<Traits>(m_Module, m_Slots, this->ErrorBuffer(), args...);
    }
  }

  // Releases the interfaces (when the module's row says so) and clears them; unloads the
  // library when the row unloads at Close. Safe to call twice.
  void Close() {
    if constexpr (Traits::kRow.release == ReleasePolicy::kRelease) module_call::ReleaseAll(m_Slots);
    module_call::ClearAll(m_Slots);
    if constexpr (Traits::kRow.unload == UnloadPolicy::kAtClose) Unload();
  }

  // Interface number index as the factory handed it out, or null.
  template <size_t index = 0>
  auto Interface() const {
    return std::get<index>(m_Slots);
  }
  // The library while loaded (never set for a module whose handle is not kept).
  HMODULE Module() const { return m_Module; }
  // The module's file name.
  static constexpr const char* File() { return Traits::kRow.file; }

 private:
  void Unload() {
    if (m_Module != nullptr) FreeLibrary(m_Module);
    m_Module = nullptr;
  }

  HMODULE m_Module = nullptr;
  Slots m_Slots{};
};
