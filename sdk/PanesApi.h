// Linkage of the window toolkit Panes.dll: its classes are imported by name through the import
// library; the toolkit's own build exports them.
#pragma once

#ifdef ZO_BUILDING_PANES
#define PANES_API __declspec(dllexport)
#else
#define PANES_API __declspec(dllimport)
#endif
