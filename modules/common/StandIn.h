// The shared template of the module stand-ins: a factory hands out an object whose Release
// frees it. Creations and releases are recorded, one line each, so that tests can check the
// arguments each factory received and the order in which the program ends modules: the test
// builds of the stand-ins append the lines to modules.log in the working directory, the shipped
// ones record nothing (modules/common/StandIn.cmake).
#pragma once

#include <cstdint>

class IGlobal;

namespace standin {

// Appends one formatted line to the module log of a test build (at most 511 bytes; never a
// passed-in text as the format); nothing in a shipped stand-in.
void Record(const char* format, ...) __attribute__((format(printf, 1, 2)));

// What the stand-ins record about the registry they were given: its user value (slot 21), which
// shows that the pointer is a working registry; -1 for null.
int32_t RegistryMark(IGlobal* registry);

// A text for the log: "(null)" for null.
inline const char* Shown(const char* text) { return text != nullptr ? text : "(null)"; }

// The object of a module whose only operation the program calls is Release.
template <class Interface>
class CStandIn final : public Interface {
 public:
  explicit CStandIn(const char* name) : m_Name(name) {}
  void Release() override {
    Record("release %s", m_Name);
    delete this;
  }

 private:
  const char* m_Name;
};

// Writes a new stand-in of Interface through out; 1, or 0 for a null out.
template <class Interface>
int32_t HandOut(Interface** out, const char* name) {
  if (out == nullptr) return 0;
  *out = new CStandIn<Interface>(name);
  return 1;
}

}  // namespace standin
