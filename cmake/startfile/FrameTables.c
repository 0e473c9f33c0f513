// The first start object of every binary linked -static: the compiler driver takes it in place
// of the toolchain's crtbegin.o (cmake/ZoCommon.cmake puts its folder first with -B). Like that
// object it marks the start of the binary's DWARF unwind tables and, from the constructor that
// the toolchain's crtend.o runs, registers them with the unwinder linked into the binary, to be
// removed again at exit. The toolchain's object first asks GetModuleHandle whether the shared
// runtime DLL is in the process, to register there instead; a -static binary never wants that
// (its own unwinder must find its tables), and under Wine every such miss searches each folder
// of the DLL path, about 2 ms for each binary the game loads.
#include <stdlib.h>

// Defined by the unwinder of libgcc_eh when the binary links it (C++ does); otherwise absent,
// and the binary has no unwinder to tell.
extern void __register_frame_info(const void* tables, void* record) __attribute__((weak));
extern void* __deregister_frame_info(const void* tables) __attribute__((weak));

// Start of the unwind tables: this object is the first to contribute to .eh_frame.
static const char frameTablesBegin[] __attribute__((used, section(".eh_frame"), aligned(4))) = {};

// The unwinder's record of the registered tables (it needs 6 words on i686; room for more).
static void* unwinderRecord[16];

void __gcc_deregister_frame(void) {
  if (__deregister_frame_info) __deregister_frame_info(frameTablesBegin);
}

void __gcc_register_frame(void) {
  if (__register_frame_info) __register_frame_info(frameTablesBegin, unwinderRecord);
  atexit(__gcc_deregister_frame);
}
