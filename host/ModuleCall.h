// Steps 2-5 of every module helper's Create: load the library, find the factory, call it under
// the guard, and report failures through the module's family. A module's traits give:
//   static constexpr ModuleRow kRow;      file, export, policies, texts
//   using Factory = ...;                   the export's function type
//   using Slots = std::tuple<I*...>;       the interfaces the helper keeps (may be empty)
//   static int32_t Invoke(Factory, Slots&, args...);   calls the factory with the fixed
//                                           argument list; nonzero when it reported success
#pragma once

#include <windows.h>

#include <cstdint>
#include <tuple>

#include "diag/FactoryGuard.h"
#include "host/ModuleReport.h"

namespace module_call {

// A text raised by one of the steps; caught inside the helper.
struct RaisedFailure {
  FailureStep step;
  DWORD lastError;
};

// A structured exception that left the factory.
struct FactoryFault {
  DWORD lastError;
};

template <class Slots>
bool AllSet(const Slots& slots) {
  return std::apply([](auto*... pointers) { return ((pointers != nullptr) && ...); }, slots);
}

template <class Slots>
void ReleaseAll(Slots& slots) {
  std::apply([](auto*&... pointers) { ((pointers != nullptr ? pointers->Release() : void()), ...); },
             slots);
}

template <class Slots>
void ClearAll(Slots& slots) {
  std::apply([](auto*&... pointers) { ((pointers = nullptr), ...); }, slots);
}

[[noreturn]] inline void Raise(FailureStep step) { throw RaisedFailure{step, GetLastError()}; }

}  // namespace module_call

// Loads Traits' library into module when module is null (module keeps the handle), resolves
// its factory and calls it. True when the factory reported success and every slot is set.
// Never lets an exception out. errorText is the helper's error text or null.
template <class Traits, class... Args>
bool CallModuleFactory(HMODULE& module, typename Traits::Slots& slots, char* errorText,
                       Args... args) {
  using namespace module_call;
  const ModuleRow& row = Traits::kRow;
  try {
    if (module == nullptr) {
      module = LoadLibraryA(row.file);
      if (module == nullptr) Raise(FailureStep::kLoad);
    }
    auto factory = reinterpret_cast<typename Traits::Factory>(
        reinterpret_cast<void*>(GetProcAddress(module, row.exportName)));
    if (factory == nullptr) Raise(FailureStep::kExport);
    int32_t status = 0;
    auto call = [&] { status = Traits::Invoke(factory, slots, args...); };
    DWORD lastError = 0;
    if (!RunGuarded(call, &lastError)) throw FactoryFault{lastError};
    if (status == 0) {
      if (row.texts.factoryFailed != nullptr) Raise(FailureStep::kFactory);
      return false;
    }
    return AllSet(slots);
  } catch (const RaisedFailure& failure) {
    ReportRaised(row, failure.step, failure.lastError, errorText);
  } catch (const FactoryFault& fault) {
    ReportCatchAll(row, fault.lastError, errorText);
  } catch (...) {
    ReportCatchAll(row, GetLastError(), errorText);
  }
  return false;
}
