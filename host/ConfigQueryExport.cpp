// The collection's query interface, exported by the program so that feature modules can ask
// the data tables (sdk/IConfigQuery.h).
#include <type_traits>

#include "host/Global.h"
#include "sdk/IConfigQuery.h"
#include "tables/CConfigCollection.h"

extern "C" __declspec(dllexport) IConfigQuery* GetConfigQuery() { return TheGlobal().Config(); }

static_assert(std::is_same<decltype(&GetConfigQuery), GetConfigQueryFn>::value,
              "the export has the type modules call it by");
