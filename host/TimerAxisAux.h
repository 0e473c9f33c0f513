// The timer axis's auxiliary clock, found through the Tickline module the registry loaded.
#pragma once

class ITimerAxisAux;

// Called by the window procedure, the timer tuner and the game initialisation (for the system
// report): the auxiliary clock, or null when Tickline.dll is not loaded or lacks the export.
// Reports nothing.
ITimerAxisAux* FindTimerAxisAux();
