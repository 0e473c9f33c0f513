/*
 * Loads the library at TABLEKEEP_MODULE_PATH, with backslashes on Windows, looks up its factory
 * function, and unloads the library on destruction.
 */
#include "tests/tablekeep/TablekeepModule.h"

#include <string>

TablekeepModule::TablekeepModule() {
  std::string path = TABLEKEEP_MODULE_PATH;
#ifdef _WIN32
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
#endif
  m_module = platform::LoadModule(path.c_str());
  m_factory = reinterpret_cast<CreateTablekeepManagerFn>(
      platform::ModuleSymbol(m_module, "CreateTablekeepManager"));
}

TablekeepModule::~TablekeepModule() { platform::UnloadModule(m_module); }
