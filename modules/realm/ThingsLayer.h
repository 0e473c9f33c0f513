// The things of the client world drawn over the map: a marker per thing on the current map,
// coloured by class, with its facing and name, placed by the map view's rectangle.
#pragma once

class ICanvas;

// Called by the scene on each frame after the map view drew; does nothing while the program
// has no world or no map view.
void DrawThings(ICanvas* canvas);
